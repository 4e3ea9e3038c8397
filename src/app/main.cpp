/*
 * Passes the arguments after the program's name to RunProgram and exits with its result.
 */
#include <string>
#include <vector>

#include "app/Program.h"

int main(int argc, char** argv) {
    return splurge::RunProgram(std::vector<std::string>(argv + 1, argv + argc));
}
