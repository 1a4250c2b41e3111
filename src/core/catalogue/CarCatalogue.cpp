// Loads and checks the bike catalogue.
#include "core/catalogue/CarData.h"
#include "core/catalogue/CatalogueCheck.h"
#include "platform/data/Json.h"

namespace brakmoor {
namespace {

constexpr std::string_view kFile = "data/bikes.json";

// The root of the JSON file. The shared looks are copied into each bike on load, and cars() hands
// out just the bikes.
struct CarCatalogue {
    std::vector<CarData> bikes;
    /// Offered for every bike, after its own.
    std::vector<CarColor> colors;
    std::vector<CarDecal> decals;
    std::vector<CarTire> tires;

    void fields(auto& field) {
        field("bikes", bikes);
        field("colors", colors);
        field("decals", decals);
        field("tires", tires);
    }
};

// Appends the shared looks to the bike's own and numbers the whole list from 0: two own and three
// shared become 0 to 4. CarData stores these numbers as the player's choice, so inserting or
// reordering looks changes what a stored choice means.
template <class Item>
void completeLooks(std::vector<Item>& own, const std::vector<Item>& shared) {
    own.insert(own.end(), shared.begin(), shared.end());
    for (int index = 0; Item & item : own) {
        item.index = index++;
    }
}

void checkBike(const CarData& car, const CarCatalogue& catalogue) {
    // A failure reads: data/bikes.json: the bike "x" needs a gear.
    const CatalogueCheck check{kFile, "the bike \"" + car.model + "\""};
    // The count includes the bike itself, so 1 means that no other shares its id.
    check(!car.model.empty() && std::ranges::count(catalogue.bikes, car.model, &CarData::model) == 1,
          "an id of its own");
    check(!car.name.empty() && !car.engineSoundID.empty(), "a name and an engine sound");
    check(car.price >= 0, "a price of 0 or more");
    check(car.maxEngineGear >= 1, "a gear");
    check(car.size.x > 0.f && car.size.y > 0.f, "a size");
    check(std::min({car.maxSpeed, car.braking, car.handling, car.acceleration}) > 0.f, "statistics above 0");
    check(!car.availableColors.empty() && !car.availableDecals.empty() && !car.availableTires.empty(),
          "a colour, a decal and tires");
}

CarCatalogue loadCatalogue() {
    auto catalogue = loadJson<CarCatalogue>(kFile);
    // getCarWithModel falls back on the first bike, so there must be one.
    CatalogueCheck{kFile, "the catalogue"}(!catalogue.bikes.empty(), "a bike");
    for (int index = 0; CarData & car : catalogue.bikes) {
        car.index = index++;
        completeLooks(car.availableColors, catalogue.colors);
        completeLooks(car.availableDecals, catalogue.decals);
        completeLooks(car.availableTires, catalogue.tires);
        // Follows the completed lists, since a bike may rely on shared looks alone. itemOrFirst in
        // turn relies on this check, as it takes the front of a list without asking whether there
        // is one.
        checkBike(car, catalogue);
    }
    return catalogue;
}

}  // namespace

const std::vector<CarData>& cars() {
    return stateFrom<CarCatalogue>(loadCatalogue).bikes;
}

const CarData& getCarWithModel(std::string_view model) {
    const auto found = std::ranges::find(cars(), model, &CarData::model);
    return found == cars().end() ? cars().front() : *found;
}

}  // namespace brakmoor
