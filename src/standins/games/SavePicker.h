// The local game service's list of saved games: choose one, make a new one, or delete one.
#pragma once

#include "platform/services/GameService.h"
#include "standins/ServiceSheet.h"
#include "standins/games/GameServiceStore.h"

namespace brakmoor {

class SavePicker : public ServiceSheet {
public:
    struct Request {
        SavedGamePicker options;
        std::function<std::vector<SaveVersion>()> list;
        std::function<void(const std::string& fileName)> erase;
        std::function<void(SavedGameChoice, const SavedGameMetadata&)> answer;
    };

    static void open(Request request);
    void close() override { finish(SavedGameChoice::UserClosedUI, {}); }

protected:
    void bind(Bindings& scene) override;

private:
    void refresh();
    void chooseSave(int slot);
    void newSave() { finish(SavedGameChoice::SavedGameSelected, {}); }
    /// Deleting takes two taps; -1 takes the first one back.
    void askToDelete(int slot);
    void deleteSave(int slot);
    void finish(SavedGameChoice choice, const SavedGameMetadata& metadata);

    Request request_;
    std::vector<SaveVersion> saves_;
};

}  // namespace brakmoor
