// Helper components made by type, and the mark that profiling skips.
#include "framework/core/DontProfileAttribute.h"
#include "framework/core/Helper.h"
#include "engine/loop/Engine.h"

#include <gtest/gtest.h>

namespace Sample::Inner {
struct Probe : Kelvo::Component {};
template <class T>
struct Holder : Kelvo::Component {};
} // namespace Sample::Inner

struct TopLevel : Kelvo::Component {};

// The mark is a member alias called DontProfile whose type is the attribute itself.
// MarkedOtherwise has the same alias name but the type int, so a check for the name alone would
// wrongly accept it.
struct Skipped {
    using DontProfile = Framework::DontProfileAttribute;
};
struct MarkedOtherwise {
    using DontProfile = int;
};

namespace {

using Framework::Helper;

TEST(Helper, CreateHelperMakesAnObjectNamedAfterTheType) {
    // Resetting at both ends keeps the objects made here apart from other tests.
    Kelvo::Engine::Reset();
    auto* probe = Helper::CreateHelper<Sample::Inner::Probe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->sceneObject()->name(), "Probe");
    EXPECT_EQ(probe->sceneObject()->GetComponent<Sample::Inner::Probe>(), probe);
    auto* again = Helper::CreateHelper<Sample::Inner::Probe>();
    EXPECT_NE(again->sceneObject(), probe->sceneObject()) << "a new object each time";
    Kelvo::Engine::Reset();
}

TEST(Helper, SimpleTypeNamesLeaveOutTheNamespaces) {
    EXPECT_EQ(Helper::SimpleTypeName(typeid(Sample::Inner::Probe)), "Probe");
    EXPECT_EQ(Helper::SimpleTypeName(typeid(TopLevel)), "TopLevel");
    // Only the qualifiers of the outer type go; the template argument keeps its own. Cutting at
    // the last "::" of the whole text would leave "Probe>".
    EXPECT_EQ(Helper::SimpleTypeName(typeid(Sample::Inner::Holder<Sample::Inner::Probe>)),
              "Holder<Sample::Inner::Probe>");
}

TEST(DontProfileAttribute, OnlyTheMarkCounts) {
    // These are checked while compiling, so a wrong trait stops the build.
    static_assert(Framework::IsDontProfile<Skipped>);
    static_assert(!Framework::IsDontProfile<MarkedOtherwise>);
    static_assert(!Framework::IsDontProfile<TopLevel>);
}

} // namespace
