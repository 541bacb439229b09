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
