/*
 * Fills a fixed set of slots in the sheet from the request's list function and reports one choice
 * through its answer function. Choosing a save, starting a new one and closing the sheet all end
 * in finish, which queues the answer and removes the sheet. Deleting keeps it open and fills the
 * slots afresh.
 */
#include "standins/games/SavePicker.h"

#include <fmt/core.h>

#include "platform/scene/Bindings.h"
#include "platform/services/Answers.h"
#include "platform/text/Localization.h"
#include "platform/ui/widgets/Button.h"

namespace brakmoor {
namespace {

std::string slotName(int slot) {
    return fmt::format("slot{}", slot);
}

std::string detailsOf(const SaveVersion& save) {
    // 3720 seconds are 62 minutes, shown as 1:02.
    const int minutes = saturated(save.playedSeconds / 60.0);
    const std::string played =
        translate("service_played", fmt::format("{}:{:02}", minutes / 60, minutes % 60));
    // Cuts the seconds at the last colon, so T10:20:30 ends as 10:20; text without a colon stays
    // whole.
    const std::string toTheMinute = save.savedAt.substr(0, save.savedAt.rfind(':'));
    return fmt::format("{} · {}", replaceAll(toTheMinute, "T", " "), played);
}

}  // namespace

void SavePicker::open(Request request) {
    // The cast is unchecked, so the saves template must carry a SavePicker as its sheet.
    auto& picker = static_cast<SavePicker&>(ServiceSheet::open("saves"));
    picker.request_ = std::move(request);
    picker.write("title", picker.request_.options.title);
    picker.refresh();
}

void SavePicker::bind(Bindings& scene) {
    ServiceSheet::bind(scene);
    scene.handler("chooseSave", &SavePicker::chooseSave);
    scene.handler("newSave", &SavePicker::newSave);
    scene.handler("askToDelete", &SavePicker::askToDelete);
    scene.handler("deleteSave", &SavePicker::deleteSave);
}

void SavePicker::refresh() {
    const SavedGamePicker& options = request_.options;
    const int room = std::min(options.mostSaves, part("slots").childCount());
    saves_ = request_.list();
    // The list comes latest first, so the saves cut off are the older ones. With four saves, five
    // slots and mostSaves at 3, three slots are shown.
    saves_.resize(std::min<std::size_t>(saves_.size(), room));
    for (int slot = 0; slot < part("slots").childCount(); ++slot) {
        const std::string name = slotName(slot);
        part(name).setActive(slot < std::ssize(saves_));
        if (slot >= std::ssize(saves_)) continue;
        write(name + "/description", saves_[slot].description);
        write(name + "/details", detailsOf(saves_[slot]));
        part(name + "/bin").setActive(options.mayDelete);
    }
    const bool full = std::ssize(saves_) == room;
    part("empty").setActive(saves_.empty());
    part("full").setActive(full);
    part("new").setActive(options.mayCreate);
    part("new").get<Button>()->interactable = !full;
    // No slot matches -1, so a confirmation left open before a deletion is not carried over to the
    // save that moves into its slot.
    askToDelete(-1);
}

void SavePicker::chooseSave(int slot) {
    const SaveVersion& save = saves_.at(slot);
    finish(SavedGameChoice::SavedGameSelected, {save.fileName, save.description, save.playedSeconds});
}

void SavePicker::askToDelete(int slot) {
    for (int other = 0; other < std::ssize(saves_); ++other) {
        part(slotName(other) + "/choices").setActive(other != slot);
        part(slotName(other) + "/confirmation").setActive(other == slot);
    }
}

void SavePicker::deleteSave(int slot) {
    request_.erase(saves_.at(slot).fileName);
    refresh();
}

void SavePicker::finish(SavedGameChoice choice, const SavedGameMetadata& metadata) {
    answerLater([answer = request_.answer, choice, metadata] { answer(choice, metadata); });
    // The base version is called by name, because this class's own close calls finish and would
    // never end.
    ServiceSheet::close();
}

}  // namespace brakmoor
