/*
 * Turns a game state into a constant string; a value outside the enumeration falls past the switch
 * and gives "Null".
 */
#include "game/context/GameState.h"

namespace splurge {

const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::Null:
            return "Null";
        case GameState::Title:
            return "Title";
        case GameState::Gaming:
            return "Gaming";
        case GameState::Pause:
            return "Pause";
    }
    return "Null";
}

}  // namespace splurge
