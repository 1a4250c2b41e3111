// A script that cannot be read says why, and where.
#include <gmock/gmock.h>

#include "drive/Script.h"
#include "platform/base/Files.h"

namespace brakmoor {
namespace {

// Holds a temporary folder for the scripts. Google Test makes a new fixture object for each test,
// so no test finds another's files.
class ScriptTest : public testing::Test {
protected:
    std::filesystem::path path(const std::string& name) const { return folder_.path() / name; }
    std::filesystem::path write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = path(name);
        EXPECT_TRUE(writeFile(file, text));
        return file;
    }
    /// The message that reading the script ends with.
    std::string failure(const std::filesystem::path& file) {
        try {
            readScript(file);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        // Matches none of the expected patterns, so a script that is read without complaint fails
        // its test.
        return "no failure";
    }

private:
    TemporaryFolder folder_;
};

TEST_F(ScriptTest, IncludedStepsComeInPlaceWithTheirOwnLines) {
    write("steps.drive", "# a comment\nwait 1\n");
    const std::vector<ScriptLine> lines =
        readScript(write("main.drive", "see Go\ninclude steps.drive\nkey Return\n"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].command, "wait");
    EXPECT_THAT(lines[1].place, testing::EndsWith("steps.drive:2"));
    EXPECT_THAT(lines[2].place, testing::EndsWith("main.drive:3"));
}

TEST_F(ScriptTest, EachFaultNamesItsOwnCause) {
    // A script that includes itself would go on without end; the limit on nesting stops it.
    write("loop.drive", "wait 1\ninclude loop.drive\n");
    write("gap.drive", "wait 1\ninclude nowhere.drive\n");
    write("bare.drive", "include\n");
    // A script opened directly is reported by its path alone. One reached through an include has
    // the place of that include put in front.
    const std::pair<const char*, const char*> cases[] = {
        {"absent.drive", "^cannot read the script .*/absent.drive$"},
        {"gap.drive", "^.*/gap.drive:2: include: cannot read the script .*/nowhere.drive$"},
        {"loop.drive", "^.*/loop.drive:2: include loop.drive: includes nest more than 8 deep.*$"},
        {"bare.drive", "^.*/bare.drive:1: include names no script$"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_THAT(failure(path(script)), testing::MatchesRegex(message)) << script;
    }
}

}  // namespace
}  // namespace brakmoor
