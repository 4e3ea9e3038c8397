#include "app/window/WindowRun.h"

// The entry point of the window's module, looked up by name (WindowModule.cpp).
extern "C" int splurge_run_window(const splurge::CommandLine& cl) {
    return splurge::RunWindow(cl);
}
