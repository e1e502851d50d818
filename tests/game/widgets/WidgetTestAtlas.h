#pragma once
// A fixture atlas bundle for the widget suites: a 4 x 2 picture cut into
// two 2 x 2 sprites, written under the bundle test's folder.
#include "tests/resources/ResourcesTestSupport.h"
#include "tests/support/TwoColourPng.h"

#include <cctype>
#include <string>

namespace WidgetTest {

// Bundle "uiatlas/<lower name><extension>.ab" holding atlas <name> with the two sprites.
inline ResourcesTest::FixtureBundle AtlasBundle(const std::string& name, const std::string& extension,
                                                const std::string& first, const std::string& second,
                                                const std::string& folder) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string atlas = R"({"texture":")" + name + R"(.png","sprites":[{"name":")" + first +
                              R"(","rect":[0,0,2,2]},{"name":")" + second + R"(","rect":[2,0,2,2]}]})";
    return {"uiatlas/" + lower + extension + ".ab",
            {{name + extension, atlas}, {name + ".png", ::Testing::TwoColourPng(folder + "/" + lower + ".png")}},
            {}};
}

} // namespace WidgetTest
