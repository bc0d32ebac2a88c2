/*
 * Keeps a group of menu items ticked like radio buttons. tickoption checks only the first item
 * whose value equals the holder. settingradio first stores the new value, then ticks from whatever
 * the holder ends up with.
 */
#include "common/options.h"

#include "platform/forms/menu.h"

namespace common {

void tickoption(std::string_view holder, std::span<const OptionItem> items) {
    const OptionItem* match = nullptr;
    for (const OptionItem& option : items) {
        if (option.value != holder) continue;
        match = &option;
        break;
    }
    // When no item matches the holder, every tick stays as it was rather than all being cleared.
    if (!match) return;
    for (const OptionItem& option : items) option.item->Checked = &option == match;
}

void settingradio(std::string& holder, std::string_view value, std::string_view name,
                  std::span<const OptionItem> items) {
    writesetting(holder, value, name);
    tickoption(holder, items);
}

}  // namespace common
