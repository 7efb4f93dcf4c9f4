/*
 * Numbers the storage calls as ShouldFail is asked about them, and decides from the held plan
 * whether one proceeds, fails or ends the process. Arm replaces plan and count together, so
 * numbering restarts with each plan; Disarm leaves a plan that still counts but fails nothing.
 */
#include "engine/storage/StorageFaults.h"

#include <charconv>
#include <csignal>

namespace Engine::StorageFaults {
namespace {

struct State {
    Plan plan;
    int calls = 0;
};

// Plain process-wide state: it must outlive any one run of the game, since a test arms it before the run starts.
State& Held() {
    static State state;
    return state;
}

}  // namespace

void Arm(Plan plan) {
    Held() = {plan, 0};
}

void Disarm() {
    Held() = {};
}

int CallsCounted() {
    return Held().calls;
}

std::optional<Plan> ParseFailure(std::string_view text) {
    Plan plan;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), plan.failAt);
    if (error != std::errc() || plan.failAt < 1) return std::nullopt;
    // For "3:EIO:always" this is ":EIO:always", and dropping 4 characters leaves ":always".
    std::string_view rest(end, text.data() + text.size() - end);
    if (rest.starts_with(":ENOSPC")) {
        plan.error = ENOSPC;
        rest.remove_prefix(7);
    } else if (rest.starts_with(":EIO")) {
        plan.error = EIO;
        rest.remove_prefix(4);
    } else {
        return std::nullopt;
    }
    plan.forGood = rest == ":always";
    if (!rest.empty() && !plan.forGood) return std::nullopt;
    return plan;
}

bool ShouldFail() {
    State& state = Held();
    const int call = ++state.calls;
    if (call == state.plan.killAt) raise(SIGKILL);
    const Plan& plan = state.plan;
    // With failAt 3, call 3 alone fails; with forGood, calls 3, 4 and on. The test for 0 comes
    // first, or forGood without a number would fail them all.
    if (plan.failAt == 0 || call < plan.failAt || (call > plan.failAt && !plan.forGood)) return false;
    errno = plan.error;
    return true;
}

}  // namespace Engine::StorageFaults
