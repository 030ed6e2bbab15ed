#pragma once

// The daily task counters. Values 2 and 5 have counters (and daily tasks that read them)
// but no event raises them.
enum class TaskType : int {
    LEVEL_WON = 0,
    LEVEL_THREE_STARS = 1,
    ITEM_USED = 3,
    OBSTRUCTION_REMOVED = 4,
    SKILL_USED = 6,
};

// Counters 0..6 are kept and saved, named or not.
inline constexpr int TASK_TYPE_COUNT = 7;

// Whether an event of the game raises this counter; a daily task on any other could never
// be finished, so none is offered.
inline constexpr bool isCountedTask(TaskType type) {
    switch (type) {
        case TaskType::LEVEL_WON:
        case TaskType::LEVEL_THREE_STARS:
        case TaskType::ITEM_USED:
        case TaskType::OBSTRUCTION_REMOVED:
        case TaskType::SKILL_USED: return true;
    }
    return false;
}
