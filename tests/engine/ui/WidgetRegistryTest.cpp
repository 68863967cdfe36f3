/*
 * Checks the engine's list of visible widgets and its point lookup against hand-written
 * expectations and against a plain recursive walk of the scenes. The walk gives drawing order: an
 * object's own widgets, then its children's, root by root and scene by scene. Being later in that
 * order means being in front, so a hit test reads it backwards. The first tests change visibility,
 * parents, scenes and toggle groups one step at a time. The last one makes random changes and
 * compares both answers with the walk after each of them.
 */
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/WidgetTree.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the kept list must agree with: every loaded object visited, depth first.
void WalkShown(const GameObject& object, std::vector<Widget*>& out) {
    // Returning here drops the whole subtree, since nothing below an inactive object can be active
    // in the hierarchy.
    if (!object.activeInHierarchy()) {
        return;
    }
    // The object's own widgets go in before the recursion, so a child's widget ends up in front of
    // its parent's.
    for (Widget* widget : object.GetComponents<Widget>()) {
        if (widget->IsVisible()) {
            out.push_back(widget);
        }
    }
    for (std::size_t i = 0; i < object.transform()->childCount(); ++i) {
        WalkShown(*object.transform()->GetChild(i)->gameObject(), out);
    }
}

std::vector<Widget*> WalkShown(const Runtime& runtime) {
    std::vector<Widget*> out;
    for (Scene* scene : runtime.loadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            WalkShown(*root, out);
        }
    }
    return out;
}

Widget* WalkAt(const Runtime& runtime, const UiCanvas& canvas, Vector2 point) {
    const std::vector<Widget*> shown = WalkShown(runtime);
    // Searched from the back because the last widget listed is the one in front. A widget that
    // doesn't block the pointer is passed over, so the one behind it can be the answer.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if ((*it)->blocksPointer() && (*it)->ComputeScreenRect(canvas).Contains(point)) {
            return *it;
        }
    }
    return nullptr;
}

Button* MakeButton(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
    auto* button = GameObject::Create(name, parent)->AddComponent<Button>();
    // The layout's y points up, so a place below the top edge needs a negative y. At {0, 0} with
    // size {200, 200} the button covers the screen rectangle from 0, 0 to 200, 200.
    button->SetLayout(RectLayout::At(Anchor::TopLeft, at, size, {0, 1}));
    return button;
}

TEST(WidgetRegistryTest, AWidgetIsFoundAtItsPointOnlyWhileShown) {
    Runtime runtime;
    const UiCanvas canvas{{800, 600}, 1.0f};
    GameObject* back = GameObject::Create("Back");
    GameObject* front = GameObject::Create("Front");
    Button* low = MakeButton("Low", back, {0, 0}, {200, 200});
    // Lies inside both the 200 by 200 and the 100 by 100 button, so each answer below depends only
    // on order and visibility.
    const Vector2 screen{50, 50};
    ASSERT_EQ(low->ComputeScreenRect(canvas), (ScreenRect{0, 0, 200, 200}));

    EXPECT_EQ(FindWidgetAt(runtime, canvas, screen), low);
    Button* high = MakeButton("High", front, {0, 0}, {100, 100});
    EXPECT_EQ(FindWidgetAt(runtime, canvas, screen), high) << "the later one is in front";

    high->SetEnabled(false);
    EXPECT_EQ(FindWidgetAt(runtime, canvas, screen), low);
    high->SetEnabled(true);
    front->SetActive(false);
    EXPECT_EQ(FindWidgetAt(runtime, canvas, screen), low);
    front->SetActive(true);

    // Moved behind by a new parent, then in front again by its sibling place.
    high->transform()->SetParent(back->transform(), false);
    // Index 0 lists High before Low under the same parent, which puts Low in front.
    high->transform()->SetSiblingIndex(0);
    EXPECT_THAT(CollectVisibleWidgets(runtime), ElementsAre(high, low));
    EXPECT_EQ(FindWidgetAt(runtime, canvas, screen), low);
    high->transform()->SetAsLastSibling();
    EXPECT_EQ(FindWidgetAt(runtime, canvas, screen), high);

    // Under a hidden parent it is hidden; back at the top it shows again.
    front->SetActive(false);
    high->transform()->SetParent(front->transform(), false);
    EXPECT_EQ(FindWidgetAt(runtime, canvas, screen), low);
    // As a root again, High is listed after Back and its child Low, so it wins the point.
    high->transform()->SetParent(nullptr, false);
    EXPECT_EQ(FindWidgetAt(runtime, canvas, screen), high);

    // Destroyed at the end of the frame, or at once.
    runtime.Destroy(high->gameObject());
    EXPECT_EQ(FindWidgetAt(runtime, canvas, screen), high) << "still there until the frame ends";
    runtime.Step();
    EXPECT_EQ(FindWidgetAt(runtime, canvas, screen), low);
    // This takes the Button itself, where the deferred call above took a whole game object.
    runtime.DestroyImmediate(low);
    EXPECT_EQ(FindWidgetAt(runtime, canvas, screen), nullptr);
    EXPECT_THAT(CollectVisibleWidgets(runtime), IsEmpty());
}

TEST(WidgetRegistryTest, AnObjectsWidgetsComeBeforeItsChildrenAndTheRuntimesStayApart) {
    Runtime outer;
    GameObject* holder = GameObject::Create("Holder");
    GameObject* child = GameObject::Create("Child", holder);
    // The child's label is added first on purpose: a list in order of adding would put it ahead of
    // the panel, and the check below would fail.
    auto* childLabel = child->AddComponent<Label>();
    auto* panel = holder->AddComponent<Panel>();
    auto* label = holder->AddComponent<Label>();
    EXPECT_THAT(CollectVisibleWidgets(outer), ElementsAre(panel, label, childLabel));

    // The persistent scene draws after the active one, whatever the order of creation.
    GameObject* kept = GameObject::Create("Kept");
    auto* keptLabel = kept->AddComponent<Label>();
    outer.DontDestroyOnLoad(kept);
    // Created after Kept, so a list in creation order would end with this label. It is also the
    // fifth widget, after the panel, the holder's label, the child's label and the kept one.
    GameObject::Create("Later")->AddComponent<Label>();
    const std::vector<Widget*> shown = CollectVisibleWidgets(outer);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.back(), keptLabel);

    {
        // Create takes no runtime, so objects made while this second one lives must land in it and
        // leave the outer list at five.
        Runtime inner;
        auto* own = GameObject::Create("Own")->AddComponent<Label>();
        EXPECT_THAT(CollectVisibleWidgets(inner), ElementsAre(own));
        EXPECT_EQ(CollectVisibleWidgets(outer).size(), 5u);
    }
    EXPECT_EQ(CollectVisibleWidgets(outer), shown);
}

TEST(WidgetRegistryTest, AToggleLeavesAndRejoinsItsGroupAsItIsHiddenAndShown) {
    Runtime runtime;
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    GameObject* holder = GameObject::Create("Holder");
    auto* a = GameObject::Create("A", holder)->AddComponent<Toggle>();
    auto* b = GameObject::Create("B")->AddComponent<Toggle>();
    a->SetGroup(group);
    b->SetGroup(group);
    EXPECT_THAT(group->toggles(), ElementsAre(a, b));
    holder->SetActive(false);
    EXPECT_THAT(group->toggles(), ElementsAre(b));
    EXPECT_THAT(CollectVisibleWidgets(runtime), ElementsAre(b));
    holder->SetActive(true);
    // The group appends a returning toggle, giving b, a, while the widget list follows the
    // hierarchy, where Holder comes before B, giving a, b.
    EXPECT_THAT(group->toggles(), ElementsAre(b, a));
    EXPECT_THAT(CollectVisibleWidgets(runtime), ElementsAre(a, b));
}

// Random trees and random changes: the kept list answers as a walk of every object does.
TEST(WidgetRegistryTest, AnswersAsAFullWalkOverRandomChanges) {
    const UiCanvas canvas{{640, 480}, 1.0f};
    // Fixed seeds let a failing step be replayed, though only with the same standard library, as
    // uniform_int_distribution may give other numbers elsewhere.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Runtime runtime;
        std::mt19937 random(seed);
        // Gives 0 to n - 1, both included, so n must be at least 1.
        auto pick = [&random](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        std::vector<ObjectRef<GameObject>> objects;
        auto any = [&]() -> GameObject* {
            // Steps below destroy objects, so references that have gone empty are dropped before
            // one is picked.
            std::erase_if(objects, [](const auto& ref) { return !ref; });
            return objects.empty() ? nullptr
                                   : objects[pick(static_cast<int>(objects.size()))].Get();
        };
        for (int step = 0; step < 400; ++step) {
            GameObject* target = any();
            // Without a target pick(1) can only give 0, so an object is created and the other
            // cases may use target unchecked. With one, 0 to 8 are possible and 8 falls to the
            // default, which ends a frame.
            switch (pick(target != nullptr ? 9 : 1)) {
                case 0: {
                    GameObject* parent = pick(3) == 0 ? nullptr : target;
                    GameObject* made = GameObject::Create("O" + std::to_string(step), parent);
                    objects.emplace_back(made);
                    // One object in four gets no widget here, so the tree also has plain nodes
                    // between widgets.
                    if (pick(4) != 0) {
                        Widget* widget = nullptr;
                        switch (pick(3)) {
                            case 0:
                                widget = made->AddComponent<Button>();
                                break;
                            case 1:
                                widget = made->AddComponent<Panel>();
                                break;
                            default:
                                widget = made->AddComponent<Label>();
                                break;
                        }
                        widget->SetLayout(
                            RectLayout::At(Anchor::TopLeft, {float(pick(500)), -float(pick(400))},
                                           {float(20 + pick(200)), float(20 + pick(200))}, {0, 1}));
                        // One widget in four lets the pointer through, which exercises the
                        // skipping in WalkAt.
                        widget->SetBlocksPointer(pick(4) != 0);
                    }
                    break;
                }
                case 1:
                    target->SetActive(!target->activeSelf());
                    break;
                case 2:
                    // Index 1 exists only with two or more components; the one at index 0 is never
                    // switched.
                    if (target->componentCount() > 1) {
                        auto* component = target->GetComponentAt(1);
                        component->SetEnabled(!component->enabled());
                    }
                    break;
                case 3: {
                    GameObject* parent = pick(3) == 0 ? nullptr : any();
                    // Hanging the target below its own descendant would close a loop in the tree,
                    // so such a pick changes nothing.
                    if (parent != nullptr && parent->transform()->IsChildOf(target->transform())) {
                        break;
                    }
                    target->transform()->SetParent(
                        parent != nullptr ? parent->transform() : nullptr, pick(2) == 0);
                    break;
                }
                case 4:
                    target->transform()->SetSiblingIndex(pick(4));
                    break;
                case 5:
                    // One in four goes at once; the others stay listed until a later step calls
                    // Step.
                    if (pick(4) == 0) {
                        runtime.DestroyImmediate(target);
                    } else {
                        runtime.Destroy(target);
                    }
                    break;
                case 6:
                    target->AddComponent<Label>();
                    break;
                case 7:
                    if (pick(6) == 0) {
                        runtime.DontDestroyOnLoad(target);
                    }
                    break;
                default:
                    runtime.Step();
                    break;
            }
            // Compares order as well as content, and after every step, so a failure names the
            // first change that broke the list.
            ASSERT_EQ(CollectVisibleWidgets(runtime), WalkShown(runtime)) << "after step " << step;
            // Probes four points within the 640 by 480 canvas; where no widget is hit, both sides
            // must give null.
            for (int probe = 0; probe < 4; ++probe) {
                const Vector2 point{float(pick(640)), float(pick(480))};
                ASSERT_EQ(FindWidgetAt(runtime, canvas, point), WalkAt(runtime, canvas, point))
                    << "after step " << step;
            }
        }
    }
}

}  // namespace
}  // namespace engine
