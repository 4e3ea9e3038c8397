// The JSON reader on any bytes; what it accepts must survive the stored text format unchanged.
#include "FuzzSupport.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Result<engine::JsonValue> parsed = engine::ParseJson(fuzz::Text(data, size));
    if (!parsed) return 0;
    const std::string text = engine::ToJson(*parsed);
    engine::Result<engine::JsonValue> again = engine::ParseJson(text);
    fuzz::Require(again.ok(), "the written text of a parsed value is JSON");
    fuzz::Require(*again == *parsed, "a parsed value reads back equal from its written text");
    fuzz::Require(engine::ToJson(*again) == text, "writing a value read back gives the same text");
    return 0;
}
