/*
 * Maps actions to names and back; ActionNamed searches by comparing with ActionName, so a new
 * action needs both a case in the switch and a place in ActionNamed's list.
 */
#include "decide/HyphenDecision.h"

std::string_view HyphenDecision::ActionName(Action action) {
    switch (action) {
        case Action::Join:
            return "join";
        case Action::Keep:
            return "keep";
        case Action::Dash:
            return "dash";
        case Action::Leave:
            return "leave";
    }
    return "join";
}

std::optional<HyphenDecision::Action> HyphenDecision::ActionNamed(std::string_view name) {
    for (const Action action : {Action::Join, Action::Keep, Action::Dash, Action::Leave}) {
        if (ActionName(action) == name)
            return action;
    }
    return std::nullopt;
}
