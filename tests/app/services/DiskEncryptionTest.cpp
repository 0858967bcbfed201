/*
 * Checks what DiskEncryption::isOn answers for a home path against a made-up /sys tree and
 * mountinfo file in a temporary folder, so the machine's own disks play no part in those tests.
 * The expected answer has three states: true for encrypted, false for a known device without
 * encryption, and nullopt when the device cannot be determined. One table covers ways a mount
 * leads to a device, and a second tree holds devices that point at each other. The last test asks
 * about the real machine, so it checks only when and on which thread the answer arrives.
 */
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include "app/services/DiskEncryption.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// A block device of the fake /sys: its kernel name, number, device-mapper name and uuid (none:
// not a mapped device) and the devices it is built on.
struct FakeDevice {
    std::string name;
    std::string number;
    // Needed wherever dmUuid is set: makeSys tests the uuid alone and then reads both.
    std::optional<std::string> dmName;
    std::optional<std::string> dmUuid;
    // Names of other entries in the list; each becomes a link to that entry's folder.
    std::vector<std::string> slaves;
};

// The devices of a machine whose disks stack as they do with LUKS and LVM: nvme0n1p1 plain,
// nvme0n1p2 under dm-0 (LUKS) under dm-1 (LVM), sda1 under dm-2 (LVM without encryption).
const std::vector<FakeDevice> devices = {
    {"nvme0n1p1", "259:1", std::nullopt, std::nullopt, {}},
    {"nvme0n1p2", "259:2", std::nullopt, std::nullopt, {}},
    {"dm-0", "254:0", "luks-7f3a", "CRYPT-LUKS2-7f3a0c1e-luks-7f3a", {"nvme0n1p2"}},
    {"dm-1", "254:1", "vg-home", "LVM-Xy7Qm2", {"dm-0"}},
    {"sda1", "8:1", std::nullopt, std::nullopt, {}},
    {"dm-2", "254:2", "vg2-data", "LVM-Ab3Cd4", {"sda1"}},
};

// Lays out the two views of a device: its folder under class/block, and a link under dev/block
// from its number to that folder. Link targets are relative to the folder holding the link, so
// "../../nvme0n1p2" inside class/block/dm-0/slaves leads to class/block/nvme0n1p2. A target need
// not exist yet when its link is made, so the order of the devices does not matter.
void makeSys(const fs::path& sys) {
    fs::create_directories(sys / "dev" / "block");
    for (const FakeDevice& device : devices) {
        const fs::path folder = sys / "class" / "block" / device.name;
        fs::create_directories(folder / "slaves");
        if (device.dmUuid) {
            fs::create_directories(folder / "dm");
            test::writeText(folder / "dm" / "uuid", *device.dmUuid + "\n");
            test::writeText(folder / "dm" / "name", *device.dmName + "\n");
        }
        for (const std::string& slave : device.slaves) fs::create_directory_symlink("../../" + slave, folder / "slaves" / slave);
        fs::create_directory_symlink("../../class/block/" + device.name, sys / "dev" / "block" / device.number);
    }
}

// One line in the format of /proc/self/mountinfo. With id 20, "259:1", "/", "ext4" and
// "/dev/nvme0n1p1" it reads "20 1 259:1 / / rw,relatime shared:20 - ext4 /dev/nvme0n1p1 rw". The
// mount point is written as given, so a caller must escape a space in it as \040.
std::string mountLine(int id, const std::string& number, const std::string& point, const std::string& type,
                      const std::string& source) {
    return std::to_string(id) + " 1 " + number + " / " + point + " rw,relatime shared:" + std::to_string(id) +
           " - " + type + " " + source + " rw\n";
}

TEST(DiskEncryptionTest, TellsWhetherTheHomeFolderLiesOnAnEncryptedDevice) {
    test::TempFolder folder;
    makeSys(folder / "sys");
    const std::string root = mountLine(20, "259:1", "/", "ext4", "/dev/nvme0n1p1");
    struct Case {
        const char* name;
        std::string mounts;
        std::string home;
        std::optional<bool> on;
    };
    // In "LVM on LUKS", /home has number 254:1, which is dm-1; its own uuid starts with LVM, and
    // only its slave dm-0 carries a CRYPT uuid, so the stack has to be followed down. The btrfs
    // mounts have number 0:35, which the tree does not hold, leaving the source path as the way to
    // the device. Of two mounts on /home the later line counts.
    const std::vector<Case> cases = {
        {"plain partition", root, "/home/ann", false},
        {"LVM on LUKS", root + mountLine(21, "254:1", "/home", "ext4", "/dev/mapper/vg-home"), "/home/ann", true},
        {"LUKS straight", root + mountLine(21, "254:0", "/home", "xfs", "/dev/mapper/luks-7f3a"), "/home/ann", true},
        {"LVM without encryption", root + mountLine(21, "254:2", "/home", "ext4", "/dev/mapper/vg2-data"),
         "/home/ann", false},
        {"btrfs names its source", root + mountLine(21, "0:35", "/home", "btrfs", "/dev/mapper/luks-7f3a"),
         "/home/ann", true},
        {"btrfs on a plain partition", mountLine(20, "0:35", "/", "btrfs", "/dev/nvme0n1p1"), "/home/ann", false},
        {"eCryptfs over a plain disk", root + mountLine(21, "0:50", "/home/ann", "ecryptfs", "/home/.ecryptfs/ann"),
         "/home/ann", true},
        {"a mount point that only starts the same",
         root + mountLine(21, "254:1", "/home", "ext4", "/dev/mapper/vg-home"), "/homework/ann", false},
        {"the mount on top counts",
         root + mountLine(21, "254:1", "/home", "ext4", "/dev/mapper/vg-home") +
             mountLine(22, "259:1", "/home", "ext4", "/dev/nvme0n1p1"),
         "/home/ann", false},
        {"escaped mount point", root + mountLine(21, "254:1", "/media/My\\040Disk", "ext4", "/dev/mapper/vg-home"),
         "/media/My Disk/ann", true},
        {"overlay", mountLine(20, "0:40", "/", "overlay", "overlay"), "/home/ann", std::nullopt},
        {"device unknown to /sys", mountLine(20, "8:99", "/", "ext4", "/dev/sdz1"), "/home/ann", std::nullopt},
        {"no mount holds the folder", mountLine(21, "254:1", "/home", "ext4", "/dev/mapper/vg-home"), "/srv/ann",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeText(folder / "mountinfo", c.mounts);
        EXPECT_EQ(DiskEncryption::isOn({folder / "sys", folder / "mountinfo", c.home}), c.on);
    }
    // A mount table that cannot be read gives no answer, rather than "not encrypted".
    EXPECT_EQ(DiskEncryption::isOn({folder / "sys", folder / "missing", "/home/ann"}), std::nullopt);
}

// dm-5 and dm-6 are each other's slave, so following the links without noting visited devices
// would go back and forth between them. The answer is false and not nullopt: the device is found,
// and neither of the two is marked as encrypted.
TEST(DiskEncryptionTest, ALoopOfDeviceLinksEndsTheWalk) {
    test::TempFolder folder;
    const fs::path block = folder / "sys" / "class" / "block";
    for (const char* name : {"dm-5", "dm-6"}) fs::create_directories(block / name / "slaves");
    fs::create_directory_symlink("../../dm-6", block / "dm-5" / "slaves" / "dm-6");
    fs::create_directory_symlink("../../dm-5", block / "dm-6" / "slaves" / "dm-5");
    fs::create_directories(folder / "sys" / "dev" / "block");
    fs::create_directory_symlink("../../class/block/dm-5", folder / "sys" / "dev" / "block" / "254:5");
    test::writeText(folder / "mountinfo", mountLine(20, "254:5", "/", "ext4", "/dev/dm-5"));
    EXPECT_EQ(DiskEncryption::isOn({folder / "sys", folder / "mountinfo", "/home/ann"}), false);
}

TEST(DiskEncryptionTest, TheHomeFolderIsLookedAtOffTheMainThreadAndAnsweredOnIt) {
    bool answered = false;
    bool onMainThread = false;
    // The answer itself is ignored, as it depends on the machine running the test.
    DiskEncryption::isOnInBackground([&](std::optional<bool>) {
        answered = true;
        onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    EXPECT_FALSE(answered) << "the caller does not wait";
    // Waiting this way keeps the event loop running, which a call handed back to the main thread
    // needs in order to arrive.
    QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
    EXPECT_TRUE(onMainThread);
}

} // namespace
} // namespace kelvo
