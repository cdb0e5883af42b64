// The code that calls the operating system, on pseudo-terminals and scratch files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>

#include "platform/host/files.h"
#include "platform/host/printer_device.h"
#include "platform/host/tty_line.h"
#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

using namespace support;

// The test holds the master side of a pseudo-terminal, and the code under test opens the other
// side by its path.
struct Tty : testing::Test {
    Tty() {
        // The other side cannot be opened before this.
        unlockpt(master.fd());
        path = ptsname(master.fd());
    }

    // Gives up after 20 seconds without input and returns what has come, so that lost bytes show
    // as a difference and not as a hang.
    static Bytes ReadFrom(int fd, std::size_t count, const std::function<Bytes()>& read) {
        Bytes bytes;
        for (pollfd input{fd, POLLIN, 0}; bytes.size() < count && poll(&input, 1, 20000) > 0;)
            bytes += read();
        return bytes;
    }

    Descriptor master{posix_openpt(O_RDWR | O_NOCTTY)};
    std::string path;
};

TEST_F(Tty, AllByteValuesPassUnchangedBothWays) {
    Bytes all;
    for (int code = 0; code < 256; ++code) all += Chr({code});
    TtyLine line(path, {.speed = 19200, .hardware_handshake = true});
    EXPECT_FALSE(line.Modem());

    // Inbound first: an echo, or an XOFF taken as flow control, would then spoil the outbound half.
    ASSERT_EQ(write(master.fd(), all.data(), all.size()), 256);
    EXPECT_EQ(ReadFrom(line.fd(), 256, [&] { return line.Read(); }), all);
    const Bytes reversed(all.rbegin(), all.rend());
    ASSERT_EQ(line.Write(reversed), 256U);
    EXPECT_EQ(ReadFrom(master.fd(), 256,
                       [&] {
                           char byte = 0;
                           return Bytes(&byte, read(master.fd(), &byte, 1));
                       }),
              reversed);

    termios mode{};
    tcgetattr(line.fd(), &mode);
    EXPECT_EQ(cfgetospeed(&mode), B19200);
    EXPECT_NE(mode.c_cflag & CRTSCTS, 0U);
}

TEST_F(Tty, TheOpenLocksThePortAndDiscardsOldInput) {
    // Keeps the slave side in use between the two opens below, so that the terminal lives on.
    const Descriptor keeps_it_up(open(path.c_str(), O_RDWR | O_NOCTTY));
    {
        const TtyLine line(path, {});
        EXPECT_THROW(TtyLine(path, {}), std::system_error);
        ASSERT_EQ(write(master.fd(), "old", 3), 3);
        pollfd input{line.fd(), POLLIN, 0};
        // Without this wait the bytes might not have arrived yet, and there would be nothing to
        // discard.
        ASSERT_EQ(poll(&input, 1, 20000), 1);
    }
    TtyLine line(path, {});
    EXPECT_EQ(line.Read(), "");
    // With the master gone the line is hung up, which must come out as an exception and not as an
    // empty read.
    master.Close();
    EXPECT_THROW(line.Read(), std::system_error);
    EXPECT_THROW(line.Write("x"), std::system_error);
}

TEST(PrinterDevice, AppendsButNeverCreatesOrWaitsForAReader) {
    const ScratchFolder folder;
    WriteFile("printed", "one ");
    PrinterDevice("printed").Write("two");
    EXPECT_EQ(Content("printed"), "one two");

    // A blocking open of a FIFO for writing would hang here until a reader came.
    mkfifo("unread", 0600);
    EXPECT_THROW(PrinterDevice("unread"), std::system_error);
    EXPECT_THROW(PrinterDevice("missing"), std::system_error);
    EXPECT_FALSE(std::filesystem::exists("missing"));
}

TEST(Files, NamesMatchWhateverTheirCase) {
    const ScratchFolder folder;
    WriteFile("POSTO", "3\r\n");
    // Must find POSTO and not create a second file beside it.
    files::CreateIfMissing("Posto");
    EXPECT_EQ(files::Read("Posto", 2), "3\r");

    // A reader that has the old file open must never see it half written.
    std::filesystem::create_hard_link("POSTO", "old");
    // The hard link still names the old file, so it shows whether the new text went into that file
    // or into one that took its place.
    files::Replace("Posto", "4\r\n");
    EXPECT_EQ(Content("POSTO"), "4\r\n");
    EXPECT_EQ(Content("old"), "3\r\n");

    std::filesystem::create_directory("porta");
    EXPECT_THROW(files::Read("porta", 9), std::system_error);
    EXPECT_THROW(files::Replace("porta", "1"), std::system_error);
    // These are POSTO, old and porta: neither the replacement nor the failed one leaves a
    // temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 3);
}

TEST(Files, AProgramIsAnExecutableFileInTheCurrentDirectory) {
    const ScratchFolder folder;
    std::filesystem::create_directory("kt7");
    WriteFile("qvd8316", "not executable");
    WriteScript("KT7.EXE", "");
    // The directory kt7 matches the name too but is passed over. A search of PATH would find sh,
    // which is not in this folder.
    EXPECT_EQ(files::FindProgram("kt7"), "./KT7.EXE");
    EXPECT_EQ(files::FindProgram("qvd8316"), std::nullopt);
    EXPECT_EQ(files::FindProgram("sh"), std::nullopt);
}

}  // namespace
}  // namespace platform
