/*
 * Keeps posted callbacks in one shared list and runs them in order when FrameEvents raises
 * answersDue.
 */
#include "platform/services/Answers.h"

#include <utility>

#include "platform/Runtime.h"
#include "platform/base/Log.h"

namespace brakmoor {
namespace {

struct PendingAnswers {
    void deliver() {
        // The list is emptied first, so answers posted during delivery wait for the next one.
        for (const auto& answer : std::exchange(answers, {})) {
            guarded(*this, answer);
        }
    }

    std::vector<std::function<void()>> answers;
    Subscription delivery = state<FrameEvents>().answersDue.subscribe([this] { deliver(); });
};

}  // namespace

void answerLater(std::function<void()> answer) {
    state<PendingAnswers>().answers.push_back(std::move(answer));
}

}  // namespace brakmoor
