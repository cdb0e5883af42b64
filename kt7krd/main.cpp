/*
 * Joins the arguments with single blanks into one command line and runs the printer test with it
 * on the Linux host.
 */
#include "kt7krd/forms/main_krd.h"
#include "platform/host/linux_host.h"

int main(int argc, char** argv) {
    std::string command_line;
    for (int i = 1; i < argc; ++i) command_line.append(i > 1 ? " " : "").append(argv[i]);
    return platform::RunProgram(argc, argv,
                                [&](platform::Host& host) { kt7krd::Run(host, command_line); });
}
