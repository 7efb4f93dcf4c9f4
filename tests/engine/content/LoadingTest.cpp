/*
 * Checks how YAML becomes scene objects and assets, using small component and asset types that
 * describe their own fields and methods. Templates, includes and assets are provided as text
 * within each test, then instantiated or loaded, and the resulting objects are inspected. The
 * faulty texts must throw a ContentError that leads an author to the mistake.
 */
#include "engine/scene/BoundSignal.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Wild };

struct Link {
    static void Describe(Schema<Link>& schema) { schema.Required("to", &Link::to); }

    Ref<Transform> to;
};

struct Gadget : Component {
    static void Describe(Schema<Gadget>& schema) {
        schema.Field("size", &Gadget::size).Field("mood", &Gadget::mood).Field("color", &Gadget::color);
        schema.Field("peer", &Gadget::peer).Field("links", &Gadget::links).Field("onUse", &Gadget::onUse);
        schema.Method("Grow", &Gadget::Grow);
    }

    void Grow(int amount) { size += amount; }

    int size = 1;
    Mood mood = Mood::Calm;
    Color color;
    Ref<Gadget> peer;
    std::vector<Link> links;
    BoundSignal<> onUse;
};

struct Shelf {
    static void Describe(Schema<Shelf>& schema) { schema.Field("gadget", &Shelf::gadget); }

    Ref<Gadget> gadget;
};

// A global, so the type is known by name before a test parses YAML that uses it.
const Registered<Gadget> registered;

using Loading = EngineTest;

TEST_F(Loading, ACopyPointsIntoItselfAndCallsItsOwnMethods) {
    MakeTemplate("Gadget: {size: 7}", "Spare");
    // References are paths from the object that holds them: "Arm#second" picks the Gadget called
    // second on the child Arm, and "../.." leads from Hand back to the root.
    const SceneObject& original = MakeTemplate(R"(
Gadget: {peer: "Arm#second", links: [{to: Arm/Hand}]}
children:
  - name: Arm
    Gadget: {peer: {template: Spare}}
    Gadget second: {size: 2}
    children: [{name: Hand, Gadget: {onUse: [{target: ../.., call: Grow, arg: 10}]}}]
)");
    auto& copy = Instantiate(original.RequireComponent<Gadget>());
    SceneObject& hand = *copy.Object().FindChild("Arm/Hand");
    // References inside the template are redirected to the copy's own parts, while the one to
    // Spare leads outside and still points at that template.
    EXPECT_EQ(copy.peer->size, 2);
    EXPECT_FALSE(copy.peer->Object().IsTemplate());
    EXPECT_EQ(copy.links[0].to, &hand.Pose());
    EXPECT_TRUE(hand.Parent()->RequireComponent<Gadget>().peer->Object().IsTemplate());

    hand.RequireComponent<Gadget>().onUse();
    // The copy grows from its default 1 by 10, and the original keeps its 1, so the stored call
    // was redirected as well.
    EXPECT_EQ(copy.size, 11);
    EXPECT_EQ(original.RequireComponent<Gadget>().size, 1);
}

TEST_F(Loading, IncludesTakeParametersOverridesAndRepeats) {
    // A parameter set to ~ has no value of its own; when the user gives none, the field keeps the
    // component's default.
    Resources::Provide("Kit/Row.include.yaml", R"(
params: {size: ~, label: Plain, fancy: false}
Gadget: {size: $size, mood: Wild}
children:
  - {name: Text, tag: $label, Gadget: {size: 3}}
  - {name: Frill, if: $fancy}
)");
    // $item is the current element and ${n} counts from 1, so "Row 2" gets size 6.
    SceneObject& list = Build(R"(
children:
  - {each: [5, 6], use: Kit/Row, with: {size: $item}, name: "Row ${n}"}
  - use: Kit/Row
    with: {label: Last, fancy: true}
    Gadget: {color: black/0.5}
    override: {Text: {Gadget: {mood: Wild}}}
    children: [{name: Added}]
)");
    EXPECT_EQ(list.FindChild("Row 2")->RequireComponent<Gadget>().size, 6);
    EXPECT_FALSE(list.FindChild("Row 1/Frill"));

    const SceneObject& last = *list.Children()[2];
    const auto& gadget = last.RequireComponent<Gadget>();
    EXPECT_EQ(std::tuple(gadget.size, gadget.mood, gadget.color.a), std::tuple(1, Mood::Wild, 0.5f));
    // The override reaches into the included child and changes its mood alone; the size of 3
    // stays.
    const auto& text = FindObjectWithTag("Last")->RequireComponent<Gadget>();
    EXPECT_EQ(std::tuple(text.size, text.mood), std::tuple(3, Mood::Wild));
    // Text, Frill (let in by fancy) and Added.
    EXPECT_EQ(last.Children().size(), 3u);
}

TEST_F(Loading, MistakesNameFileLineAndObject) {
    const std::pair<std::string, std::string> cases[] = {
        {"Gadget: {sise: 2}", "no field 'sise'"},
        {"Gadget: {size: big}", "whole number"},
        {"Gadget: {mood: Sad}", "Calm, Wild"},
        {"Gadget: {peer: Nobody}", "leads nowhere"},
        {"Gadget: {peer: ..}", "has no"},
        {"Gadget: {links: [{}]}", "needs 'to'"},
        {"Gadget: {onUse: Shrink}", "unknown method"},
        {"Gadget: {onUse: Grow}", "needs an arg"},
        {"Gizmo: ", "unknown component"},
        {"layer: Nowhere", "not listed"},
    };
    for (const auto& mistake : cases) {
        // The mistake is put on the third line, inside Culprit, so that both the line number and
        // the object path can be checked.
        EXPECT_THAT([&] { MakeTemplate("children:\n  - name: Culprit\n    " + mistake.first, "Bad"); },
                    ThrowsMessage<ContentError>(
                        AllOf(HasSubstr("Bad.template.yaml:3"), HasSubstr(mistake.second), HasSubstr("Bad/Culprit"))));
    }
    EXPECT_THAT([&] { MakeTemplate("use: Loop", "Loop"); }, ThrowsMessage<ContentError>(HasSubstr("without end")));
}

TEST_F(Loading, AssetsAreFoundByTheEndOfTheirPathAndListedInAuthoredOrder) {
    MakeTemplate("Gadget: {size: 7}", "Spare");
    Resources::Provide("Shelves/Alder.yaml", "{type: Shelf, gadget: Spare}");
    Resources::Provide("Shelves/Birch.yaml", "type: Shelf");
    // Lists Birch first, against the alphabet, so a plain sort by name would fail the check below.
    Resources::Provide("Shelves/Order.include.yaml", "[Birch, Alder]");
    const auto alder = Resources::Load<Shelf>("Alder");
    EXPECT_EQ(alder->gadget->size, 7);
    // Finding the same pointer again shows that a loaded asset is shared.
    EXPECT_THAT(Resources::LoadAll<Shelf>("Shelves/"), ElementsAre(testing::NotNull(), alder));
    EXPECT_FALSE(Resources::TryLoad<Shelf>("Cedar"));
}

}  // namespace
}  // namespace Engine
