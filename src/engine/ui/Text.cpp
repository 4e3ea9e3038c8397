/*
 * Measures the label at fontSize through TextMetrics, ignoring best fit.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextMetrics.h"

namespace engine {

Vector2 Text::preferredSize() const {
    return TextMetrics::Measure(text_, static_cast<float>(fontSize_));
}

}  // namespace engine
