/*
 * Runs an HTTP server on this machine for as long as the object lives. The constructor opens the
 * store, registers the player, race and picture routes, binds a free port to form the address, and
 * returns once the listening thread is running. Posted forms are parsed here and handed to the
 * route's handler, whose JSON goes back as the response; the destructor stops the server and joins
 * the thread.
 */
#include "standins/server/LocalServer.h"

#include <httplib.h>

#include "platform/graphics/Bitmap.h"
#include "platform/ui/drawing/Sprite.h"
#include "standins/server/Routes.h"

namespace brakmoor {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// 128 MiB, or 134,217,728 bytes.
constexpr std::size_t kLargestRequest = 128u << 20;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

/// Reads the body by hand, because the library's own form reader stops at 8 KB.
Form readForm(const httplib::ContentReader& reader) {
    std::string body;
    // The body arrives in pieces; returning false stops the reading as soon as the total passes
    // the limit.
    reader([&body](const char* bytes, std::size_t count) {
        return body.append(bytes, count).size() <= kLargestRequest;
    });
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    Form form;
    for (const auto& [name, value] : fields) {
        form.add(name, value);
    }
    return form;
}

void addFormRoute(httplib::Server& server, const std::string& path, const Routes::FormHandler& handler) {
    // The handler is captured by copy, since the route outlives this call. One that returns no
    // JSON gives status 400.
    server.Post(path, [handler](const httplib::Request&, httplib::Response& response,
                                const httplib::ContentReader& reader) {
        if (const auto json = handler(readForm(reader))) {
            response.set_content(*json, "application/json");
        } else {
            response.status = kBadRequest;
        }
    });
}

Bitmap middleSquare(const Bitmap& picture) {
    const int side = std::min(picture.size.x, picture.size.y);
    // Half of what is left over on each axis: a 300 by 200 picture has side 200 and corner (50,
    // 0). An odd remainder rounds down.
    const Size2 corner = (picture.size - side) / 2;
    Bitmap square{Size2(side)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            square.at(x, y) = picture.at(corner.x + x, corner.y + y);
        }
    }
    return square;
}

/// Serves each drawing in assets/server/pictures as NAME.png, and its middle as NAME_icon.png. A drawing is
/// markup, as the interface's are, so it may include the game's own figures.
void addPictureRoute(httplib::Server& server, const Assets& assets) {
    // The name takes only lower-case letters and digits, so no path can be spelled with it, and
    // the underscore ends it: profile_icon.png is the drawing profile with the icon suffix. The
    // assets are held by reference and must outlive the server's thread.
    server.Get(R"(/pictures/([a-z0-9]+)(_icon)?\.png)", [&assets](const httplib::Request& request,
                                                                  httplib::Response& response) {
        const std::string drawing = "server/pictures/" + request.matches[1].str() + ".svg";
        // A drawing that is missing and one that cannot be drawn both end in 404.
        if (const auto picture =
                assets.find(drawing) ? drawSvg(expandDrawing(assets, drawing)) : std::nullopt) {
            response.set_content(encodePng(request.matches[2].matched ? middleSquare(*picture) : *picture),
                                 "image/png");
        } else {
            response.status = kNotFound;
        }
    });
}

}  // namespace

LocalServer::LocalServer(const std::string& folder, Assets assets)
    : assets_(std::move(assets)),
      store_(std::make_unique<ServerStore>(folder + "/server.db")),
      http_(std::make_unique<httplib::Server>()) {
    const Routes routes{*store_, assets_, std::bind_front(addFormRoute, std::ref(*http_))};
    addPlayerRoutes(routes);
    addRaceRoutes(routes);
    addPictureRoute(*http_, assets_);

    // With one worker, requests are handled one after another, so handlers do not run at the same
    // time as each other.
    http_->new_task_queue = [] { return new httplib::ThreadPool(1); };
    // An idle connection would hold the one thread.
    http_->set_keep_alive_max_count(1);
    http_->set_tcp_nodelay(true);
    // The system picks the port, so the address can only be put together after binding. A failure
    // throws before the thread exists, which leaves nothing to join.
    const int port = http_->bind_to_any_port(kLoopback);
    if (port < 0) throw std::runtime_error("the local server cannot listen on this machine");
    address_ = "http://" + std::string(kLoopback) + ":" + std::to_string(port);

    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // Until then `stop` would have no effect.
    while (!http_->is_running()) {
        std::this_thread::yield();
    }
}

LocalServer::~LocalServer() {
    // Stopping makes listen_after_bind return; without it the join would wait forever, and
    // destroying a thread that is not joined ends the program.
    http_->stop();
    thread_.join();
}

}  // namespace brakmoor
