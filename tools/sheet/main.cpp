// Renders vehicles from several sides into one picture, to judge them by eye.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Game.h"
#include "platform/base/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Stage.h"
#include "platform/scene/Scene.h"
#include "platform/window/Window.h"
#include "race/bike/BikeAssembly.h"
#include "race/bike/CarController.h"
#include "widgets/bikes/BikeLooks.h"

using namespace brakmoor;

namespace {

// The initial values apply to whatever the command line leaves out. The cell is the size of one
// picture, not of the sheet.
struct SheetOptions {
    std::vector<std::string> prefixes;
    std::vector<std::string> views{"side", "front", "rear"};
    std::string file = "sheet.png";
    Size2 cell{640, 400};
    int columns = 3;
    bool rider = false;
    int decal = 0;
    /// In metres; it chooses the level of detail.
    float distance = 5.f;
};

constexpr float kStep = 0.1f;
/// Degrees: as in a race for the views from the saddle, and a long lens for the others.
constexpr float kSaddleFieldOfView = 62.f;
// renderSheet compares the camera with this value to recognise the stage's views, so it must
// differ from the one for the saddle.
constexpr float kStudioFieldOfView = 24.f;
// Parts that are switched off by name. The match is exact, capitals included.
constexpr std::string_view kLights[] = {"stoplight", "stopLights", "blinkerLeft", "blinkerRight",
                                        "farFlares", "farLights",  "sirenLights", "mirrors"};

// The caller destroys the subject when its pictures are taken.
Object& createSubject(const std::string& name, const SheetOptions& options) {
    Object& subject = instantiate(name);
    subject.forEach([](Object& part) {
        if (std::ranges::count(kLights, part.name) > 0) part.setActive(false);
    });
    // Only bikes have this controller; other vehicles stay as their template makes them. Speed and
    // engine speed are fixed, so all bikes are shown in the same state.
    if (auto* bike = subject.get<CarController>()) {
        subject.get<BikeLooks>()->dress(bike->carData(), 0, options.decal, 0);
        bike->currentSpeed = 128.f;
        bike->currentRPM = 2400.f;
        if (options.rider) SetRider(*bike);
    }
    return subject;
}

Bounds boundsOf(Object& subject) {
    Bounds bounds;
    for (const Renderer* renderer : subject.getAllInChildren<Renderer>()) {
        // A shadow or a hidden part would widen the box and push the camera back, leaving the
        // vehicle small in its picture.
        if (!renderer->isRunning() || renderer->object().name.starts_with("shadow") ||
            renderer->bounds().empty())
            continue;
        bounds.include(renderer->bounds().min);
        bounds.include(renderer->bounds().max);
    }
    return bounds;
}

/// A view is one of the stage's, or else a part of the subject to look out from.
void aim(Camera& camera, Object& subject, const std::string& view) {
    const Object* direction = findObject("views/" + view);
    // The stage's views come first, so a part of the same name is not reached.
    const Object* mount = direction ? direction : subject.find(view);
    if (!mount) throw std::runtime_error("there is no view " + view);
    // Looking out from a part of the bike, the rider would be in the way. This is settled before
    // the bounds are measured.
    if (auto* bike = subject.get<CarController>(); bike && bike->riderController) bike->hideRider(!direction);

    const Bounds bounds = boundsOf(subject);
    // The mount's x scale serves as a factor on the box's diagonal: a diagonal of 3 with a scale
    // of 1.5 puts the camera 4.5 away.
    const float distance = glm::length(bounds.size()) * mount->localScale().x;
    camera.fieldOfView = direction ? kStudioFieldOfView : kSaddleFieldOfView;
    camera.object().setRotation(mount->rotation());
    // Backing off from the centre along the view's own direction keeps the vehicle in the middle.
    camera.object().setPosition(direction ? bounds.center() - mount->forward() * distance
                                          : mount->position());
}

void paste(Bitmap& sheet, const Bitmap& picture, Size2 corner) {
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            // The reference is to the sheet's pixel, so the next line makes the sheet opaque and
            // leaves the picture alone.
            Pixel& pixel = sheet.at(corner.x + x, corner.y + y) = picture.at(x, y);
            pixel.a = 255;
        }
    }
}

Bitmap renderSheet(Runtime& runtime, const SheetOptions& options) {
    std::vector<std::string> names = assets().list("templates", ".xml");
    // Keeps the names that start with one of the prefixes, and drops building parts even when they
    // do.
    std::erase_if(names, [&](const std::string& name) {
        return contains(name, "/parts/") ||
               std::ranges::none_of(options.prefixes,
                                    [&](const std::string& prefix) { return name.starts_with(prefix); });
    });
    if (names.empty()) throw std::runtime_error("no template's name starts so");

    Camera& camera = *findComponent<Camera>();
    const int cells = static_cast<int>(names.size() * options.views.size());
    // The number of rows is rounded up: two templates in five views are 10 cells, which in 3
    // columns need (10 + 2) / 3 = 4 rows.
    Bitmap sheet(options.cell * Size2(options.columns, (cells + options.columns - 1) / options.columns));
    int cell = 0;
    for (const std::string& name : names) {
        Object& subject = createSubject(name, options);
        for (const std::string& view : options.views) {
            aim(camera, subject, view);
            // As if the camera stood that far off; the views from the saddle are taken as they are.
            const float away = glm::distance(camera.object().position(), subject.position());
            // With --far 5 and the camera 10 away the bias is 0.5.
            camera.detailBias = camera.fieldOfView == kStudioFieldOfView ? options.distance / away : 1.f;
            runtime.frame(kStep);
            // Cleared after the frame and just before the capture, so the line printed below
            // counts the last view's capture alone.
            stage().drawn = {};
            // Cells fill row by row: with 3 columns, cell 4 goes to column 1 of row 1.
            paste(sheet, camera.capture(options.cell),
                  options.cell * Size2(cell % options.columns, cell / options.columns));
            ++cell;
        }
        fmt::print("{}: {} triangles in {} draw calls\n", name, stage().drawn.triangles,
                   stage().drawn.drawCalls);
        // Otherwise it would stand in the next vehicle's pictures.
        subject.destroy();
    }
    return sheet;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        SheetOptions options;
        CLI::App program("Renders a contact sheet of vehicles; see docs/vehicles.md.", "brakmoor-sheet");
        program.add_option("TEMPLATES", options.prefixes, "The start of their names, such as Cars/")
            ->required();
        // Without the ban on extra arguments, the option would also swallow a template name that
        // follows it.
        program
            .add_option("--views", options.views,
                        "Separated by commas: side, front, rear, behind, above, camPivot, headPivot")
            ->delimiter(',')
            ->allow_extra_args(false);
        program.add_option("--out", options.file, "The PNG file to write");
        program.add_option("--width", options.cell.x, "Of one picture")->check(CLI::Range(16, 4096));
        program.add_option("--height", options.cell.y, "Of one picture")->check(CLI::Range(16, 4096));
        // At least one column, since the layout divides by this number.
        program.add_option("--columns", options.columns, "Pictures in a row")->check(CLI::Range(1, 20));
        program.add_flag("--rider", options.rider, "Seat the bikes' riders");
        program.add_option("--decal", options.decal, "The bikes' decal");
        program.add_option("--far", options.distance, "Show the models meant for this many metres away");
        if (const auto exitCode = parseArguments(program, count, arguments)) return *exitCode;

        const TemporaryFolder folder;
        // Created before the game, which starts with graphics, and closed after it.
        const Window window({.size = options.cell, .offscreen = true});
        Game game({.dataFolder = folder.path()}, {.hasGraphics = true});
        // renderSheet takes its camera and the named views from this scene, so it must be loaded
        // first.
        loadScene("tools/sheet");
        game.runtime().frame(kStep);
        if (!writeFile(options.file, encodePng(renderSheet(game.runtime(), options)))) {
            throw std::runtime_error("cannot write " + options.file);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brakmoor-sheet: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
