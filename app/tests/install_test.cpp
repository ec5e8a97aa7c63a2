// `cmake --install` gives a folder with the course alone, which starts from wherever it lies.
#include "app/tests/course_on_x.h"

#include <filesystem>
#include <set>

namespace zarnavel::e2e {
namespace {

namespace fs = std::filesystem;

TEST_F(OnXTest, TheInstalledCourseHoldsTheProgramTheLibraryAndTheAssetFoldersAloneAndStartsThere) {
    // The course goes one level below the temporary folder, so the renamed copy, "course-moved",
    // still lies inside that folder and one removal of the parent clears everything.
    const std::string target = test_support::makeTemporaryFolder("zarnavel-install") + "/course";
    Outcome install =
        runToEnd({.argv = {ZARNAVEL_CMAKE, "--install", ZARNAVEL_BUILD_DIR, "--prefix", target}},
                 milliseconds(120'000));
    ASSERT_EQ(install.status, 0) << install.out << install.err;

    std::set<std::string> files, folders;
    // This walk does not descend: it sorts only the top level, files into one set and folders into
    // the other.
    for (const fs::directory_entry& entry : fs::directory_iterator(target))
        (entry.is_directory() ? folders : files).insert(entry.path().filename().string());
    // The files are compared as a whole set, so one too many fails as surely as one missing; the
    // folders below are looked up one by one.
    EXPECT_EQ(files, (std::set<std::string>{"libtarvex.so", "zarnavel"}));
    for (const char* folder : {"hako", "ongen", "title", "abc", "aisatsu", "romaji"})
        EXPECT_TRUE(folders.count(folder)) << folder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(target)) {
        // Skips folders and the two top-level files, which the set comparison has already covered.
        if (!entry.is_regular_file() || entry.path().parent_path() == target) continue;
        std::string extension = entry.path().extension().string();
        EXPECT_TRUE(extension == ".jpg" || extension == ".wav")
            << entry.path() << " is not a picture or sound";
    }

    // Moved elsewhere, it starts from its own folder and ends through its quit button.
    const std::string moved = target + "-moved";
    // After the rename nothing is left at the install path, so a start that still relied on that
    // path would fail.
    fs::rename(target, moved);
    programPath = moved + "/zarnavel";
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(waitFor(showsTopBar, milliseconds(30'000))) << "the installed course never showed:\n"
                                                            << said();
    ASSERT_TRUE(clickQuit());
    expectTheEndAfterQuit();
    // Even a run that ended well fails here if the program's output contains "cannot".
    EXPECT_EQ(said().find("cannot"), std::string::npos) << said();
    fs::remove_all(fs::path(moved).parent_path());
}

} // namespace
} // namespace zarnavel::e2e
