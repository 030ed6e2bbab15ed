/*
 * Checks how FileReader turns a name into a path and reads the file, against a temporary asset
 * tree on disk. The fixture resets the singleton around each test, builds the tree and then sets
 * the root and one search path, so a test starts from the list root, root/res/. Lookups walk that
 * list in order and the first regular file wins, which is why one name exists in both folders with
 * different text. The writable folder is steered through environment variables instead.
 */
#include "engine/io/FileReader.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/io/IoTestSupport.h"

namespace {

using eng::FileReader;

// An asset tree where "element/a.png" exists both at the root and under "res/".
class FileReaderTest : public testing::Test {
protected:
    void SetUp() override {
        FileReader::reset();
        reader = FileReader::getInstance();
        root.write("element/a.png", "root a");
        root.write("res/element/a.png", "res a");
        root.write("res/element/b.png", "res b");
        root.write("empty.txt", "");
        reader->setAssetRoot(root.path());
        reader->addSearchPath("res");
    }
    void TearDown() override { FileReader::reset(); }

    sftest::TempDir root;
    sftest::TempDir elsewhere;
    FileReader* reader = nullptr;
};

TEST_F(FileReaderTest, ResolvesAgainstTheRootBeforeRes) {
    elsewhere.write("outside.txt", "x");
    struct Case {
        std::string name;
        std::string expected;  // "" = missing
    };
    // The b.png file exists only under res/, so the bare name falls through the root, while the
    // name with res/ is found below the root itself. Absolute names come back unchanged, also
    // outside the root.
    const Case cases[] = {
        {"element/a.png", root / "element/a.png"},
        {"element/b.png", root / "res/element/b.png"},
        {"res/element/b.png", root / "res/element/b.png"},
        {root / "res/element/a.png", root / "res/element/a.png"},
        {elsewhere / "outside.txt", elsewhere / "outside.txt"},
        {"element", ""},  // a folder is not a file
        {"element/none.png", ""},
        {elsewhere / "none.txt", ""},
        {"", ""},
    };
    sftest::LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(reader->fullPathForFilename(c.name), c.expected) << c.name;
        EXPECT_EQ(reader->isFileExist(c.name), !c.expected.empty()) << c.name;
    }
    EXPECT_EQ(reader->getSearchPaths(), (std::vector<std::string>{root.path(), root / "res/"}));
}

TEST_F(FileReaderTest, SearchPathChangesReplaceCachedResults) {
    EXPECT_EQ(reader->getStringFromFile("element/a.png"), "root a");
    reader->addSearchPath("res", true);  // already there: ignored
    EXPECT_EQ(reader->getSearchPaths().size(), 2u);
    // With res first the same name must now give the other copy; a path remembered from the first
    // read would still give "root a".
    reader->setSearchPaths({"res", ""});
    EXPECT_EQ(reader->getStringFromFile("element/a.png"), "res a");
    reader->setSearchPaths({root.path()});
    EXPECT_FALSE(reader->isFileExist("element/b.png"));
    // The second argument puts the path ahead of the root; behind it, "root a" would win again.
    reader->addSearchPath(root / "res", true);
    EXPECT_EQ(reader->getStringFromFile("element/a.png"), "res a");
}

TEST_F(FileReaderTest, MissingFileLogsOneLineNamingIt) {
    const std::string name = "element/e_1_0.png";
    const std::function<void()> lookups[] = {
        [&] { EXPECT_EQ(reader->fullPathForFilename(name), ""); },
        [&] { EXPECT_EQ(reader->getStringFromFile(name), ""); },
        [&] { EXPECT_TRUE(reader->getDataFromFile(name).empty()); },
        [&] {
            std::string out = "kept";
            EXPECT_FALSE(reader->readFile(name, out));
        },
    };
    for (const auto& lookup : lookups) {
        // A fresh capture per lookup proves that a repeated miss of the same name logs again, once
        // per call.
        sftest::LogCapture log;
        lookup();
        EXPECT_EQ(log.lines, std::vector<std::string>{"missing asset: \"element/e_1_0.png\""});
    }
    sftest::LogCapture log;
    EXPECT_FALSE(reader->isFileExist(name));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FileReaderTest, ReadFileTellsEmptyFromMissingAndKeepsEveryByte) {
    // The length is given because the data holds a zero byte: without it the string would stop
    // after 4 of the 8 bytes.
    const std::string binary("\x89PNG\0\r\n\xff", 8);
    root.write("res/bin.dat", binary);
    sftest::LogCapture log;
    std::string out = "stale";
    EXPECT_TRUE(reader->readFile("empty.txt", out));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(reader->readFile("bin.dat", out));
    EXPECT_EQ(out, binary);
    EXPECT_EQ(reader->getDataFromFile("bin.dat"), std::vector<unsigned char>(binary.begin(), binary.end()));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(reader->readFile("nothing.txt", out));
}

TEST_F(FileReaderTest, ResetGoesBackToTheFolderHoldingTheAssets) {
    // `reader` was taken before this reset, so the checks fetch the instance again.
    FileReader::reset();
    // The tests run inside the build tree, so the default root is the checkout that holds
    // res/ above it, not the working directory.
    std::string root = std::filesystem::path(SUGARFALL_RES).parent_path().string() + "/";
    EXPECT_EQ(FileReader::getInstance()->getAssetRoot(), root);
    EXPECT_EQ(FileReader::getInstance()->getSearchPaths(), std::vector<std::string>{root});
}

// Sets an environment variable for one scope and puts the old value back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : _name(name) {
        // Copied at once, since the setenv below may invalidate the pointer from getenv.
        if (const char* old = getenv(name)) _old = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    // Unset and empty are kept apart: a variable that did not exist is removed again.
    ~ScopedEnv() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    // Kept as a pointer, so the name must outlive the object; string literals do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST_F(FileReaderTest, WritablePathFollowsXdgDataHomeElseHome) {
    sftest::TempDir home, data;
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    // An absolute XDG_DATA_HOME is used even when its folders do not exist yet; a relative, empty
    // or unset one gives way to HOME.
    const Case cases[] = {
        {data.path(), data / "sugarfall/"},
        {data / "nested/deeper", data / "nested/deeper/sugarfall/"},
        {std::string("relative/data"), home / ".local/share/sugarfall/"},
        {std::string(""), home / ".local/share/sugarfall/"},
        {std::nullopt, home / ".local/share/sugarfall/"},
    };
    ScopedEnv homeEnv("HOME", home.path());
    for (const Case& c : cases) {
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(reader->getWritablePath(), c.expected) << c.xdg.value_or("(unset)");
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

}  // namespace
