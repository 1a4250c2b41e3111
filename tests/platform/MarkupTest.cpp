/*
 * Expands small pieces of markup and compares the resulting tree, spelled out as one line of text.
 * The fixture's asset folder supplies the fragments and styles that the pieces refer to. Faulty
 * markup must end in a LoadError, and asset names are checked for staying inside the folder.
 */
#include "platform/markup/Markup.h"
#include "support/EngineTest.h"

namespace brakmoor {
namespace {

// Spells the children and not the node itself, so the wrapping Root does not show up. A childless
// element ends in a semicolon; otherwise its children follow in braces.
std::string spell(const Node& node) {
    std::string text;
    for (const Node& child : node.children) {
        text += child.tag;
        for (const auto& attribute : child.attributes) {
            text += " " + attribute.name + "=" + attribute.value;
        }
        text += child.children.empty() ? ";" : "{" + spell(child) + "}";
    }
    return text;
}

using MarkupTest = EngineTest;

TEST_F(MarkupTest, ExpandsExpressionsRepeatsStylesAndIncludes) {
    // The fragment's attributes are defaults for its parameters, and wide is worked out after the
    // caller has set title.
    writeAsset("card.xml", R"(<Fragment title="none" wide="${title == 'big'}">
        <A t="${title}" w="${wide}"><Slot/></A></Fragment>)");
    writeAsset("look.xml", R"(<Styles><Define gap="8"/>
        <Style name="base" size="1" icon=""><Icon if="${icon}" glyph="${icon}"/></Style>
        <Style name="big" style="base" size="${gap * 2}"/></Styles>)");
    const std::pair<std::string, std::string> cases[] = {
        {R"(<A v="${2 + 3 * -(1 - 3) % 4} ${max(sin(30), 0.25)} ${1 lt 2 and 0 ? 'x' : word('p q', 1)}"/>)",
         "A v=4 0.5 q;"},
        {R"(<Repeat count="3" as="i"><A unless="${i == 1}" v="${i}"/></Repeat>)", "A v=0;A v=2;"},
        {R"(<Repeat in="x y" as="n"><A v="${n}${index}"/></Repeat>)", "A v=x0;A v=y1;"},
        {R"(<Repeat><each p="1"/><each p="5"/><A v="${p}"/></Repeat>)", "A v=1;A v=5;"},
        {R"(<Use src="look"/><B style="big" icon="x"><C/></B><B style="base"/>)",
         "B icon=x size=16{Icon glyph=x;C;}B size=1 icon=;"},
        {R"(<Define title="mine"/><Include src="card" title="big"><B t="${title}"/></Include>)",
         "A t=big w=1{B t=mine;}"},
    };
    for (const auto& [xml, expected] : cases) {
        EXPECT_EQ(spell(parseMarkup(assets(), "<Root>" + xml + "</Root>", "case")), expected);
    }
}

TEST_F(MarkupTest, RefusesWhatItCannotExpand) {
    // The fragment includes itself, so expansion must give up instead of running on.
    writeAsset("loop.xml", R"(<Fragment><Include src="loop"/></Fragment>)");
    for (const std::string xml : {R"(<A v="${nobody}"/>)", R"(<A v="${1 +}"/>)", R"(<A style="none"/>)",
                                  "<A>", R"(<Include src="loop"/>)", R"(<Include src="loop" extra="1"/>)"}) {
        EXPECT_THROW(parseMarkup(assets(), "<Root>" + xml + "</Root>", "case"), LoadError) << xml;
    }
}

TEST_F(MarkupTest, AnAssetNameCannotLeaveTheFolder) {
    writeAsset("inner/file.txt", "x");
    // Proves that the file exists, so the refusals below are due to the form of the name alone.
    EXPECT_TRUE(assets().find("inner/file.txt"));
    const std::string absolute = assetDirectory.path() / "inner/file.txt";
    for (const std::string& name : {absolute, std::string("inner/../inner/file.txt")}) {
        EXPECT_FALSE(assets().find(name)) << name;
    }
}

}  // namespace
}  // namespace brakmoor
