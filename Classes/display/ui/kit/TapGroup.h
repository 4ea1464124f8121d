#pragma once

#include "display/ui/kit/Touches.h"

#include <map>

namespace verdalune::display::ui::kit {

/// Controls that share their touches: a finger acts on the one it lifts on, even if it landed on another. Add the group
/// beside its controls.
class TapGroup : public Node
{
public:
    /// Where a finger has to land for its lifting to count.
    enum class Landing
    {
        ON_A_CONTROL,
        ANYWHERE,
    };

    explicit TapGroup(Landing landing);

    /// `kit::onTap` for a control of the group.
    void onTap(Node& control, std::function<void()> action, Press press = {});

private:
    struct Control
    {
        const Node* node;
        std::function<void()> action;
        std::function<bool()> when;
    };

    const Control* controlAt(Vec2 point) const;
    bool began(const Touch& touch);
    void ended(const Touch& touch);

    Landing landing_;
    std::vector<Control> controls_;
    std::map<int, const Control*> landedOn_; ///< by touch id
};

} // namespace verdalune::display::ui::kit
