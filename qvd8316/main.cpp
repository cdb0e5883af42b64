/*
 * Hands the program arguments and MainCollaudo to platform::RunProgram and returns its result as
 * exit status.
 */
#include "platform/host/linux_host.h"
#include "qvd8316/menu.h"

int main(int argc, char** argv) {
    return platform::RunProgram(argc, argv, qvd8316::MainCollaudo);
}
