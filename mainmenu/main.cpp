/*
 * Hands the command line and the menu's entry point to the platform.
 */
#include "mainmenu/maimmenu.h"
#include "platform/host/linux_host.h"

int main(int argc, char** argv) {
    return platform::RunProgram(argc, argv, mainmenu::Run);
}
