#include "platform/window/ShaderWarmer.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/Process.h"
#include "platform/base/Assets.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/graphics/DrawStateText.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/Mesh.h"
#include "platform/system/Memory.h"

namespace brakmoor {
namespace {

/// Each has a context with its own rasteriser, and a driver compiles on one thread for each. Each context
/// costs some 12 MB, and what it compiles stays with it until the workers rest; two compile a scene's
/// programs ahead as soon as four do, where the driver's cache has them.
constexpr unsigned kMostWorkers = 2;
constexpr int kWorkerWindowSize = 16;

/// The same number for the same state in every launch, and 0 for a state whose program or textures are not
/// the game's own.
std::uint64_t lastingKey(const DrawState& state) {
    const std::optional<std::string> line = describeDrawState(state);
    if (!line) return 0;
    // A shader whose source has changed is new to the driver.
    const std::string shader = line->substr(0, line->find(' '));
    return hashText(*line, hashText(assets().read(fmt::format("shaders/{}.glsl", shader))));
}

std::string glText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

}  // namespace

struct ShaderWarmer::Worker {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::vector<Job> jobs;
    bool working = false;
    std::thread thread;
};

namespace {

/// The worker's own framebuffers for one batch of draw calls, with attachments of their own in the formats
/// of the drawing thread's: drawing into the same pictures as other contexts at once is not safe.
class Framebuffers {
public:
    ~Framebuffers() {
        for (const Made& made : made_) {
            glDeleteFramebuffers(1, &made.framebuffer);
            glDeleteTextures(static_cast<GLsizei>(made.textures.size()), made.textures.data());
            glDeleteRenderbuffers(static_cast<GLsizei>(made.renderbuffers.size()), made.renderbuffers.data());
        }
    }

    void bindFor(const DrawState& state) {
        if (state.intoWindow) return glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        const auto sameAttachments = [&](const Made& made) {
            return made.state.color == state.color && made.state.depth == state.depth &&
                   made.state.stencil == state.stencil;
        };
        if (const auto found = std::ranges::find_if(made_, sameAttachments); found != made_.end()) {
            return glBindFramebuffer(GL_DRAW_FRAMEBUFFER, found->framebuffer);
        }
        Made& made = made_.emplace_back(Made{.state = state});
        glGenFramebuffers(1, &made.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, made.framebuffer);
        attach(made, GL_COLOR_ATTACHMENT0, state.color);
        attach(made, GL_DEPTH_ATTACHMENT, state.depth);
        attach(made, GL_STENCIL_ATTACHMENT, state.stencil);
    }

private:
    struct Made {
        DrawState state;
        GLuint framebuffer = 0;
        std::vector<GLuint> textures;
        std::vector<GLuint> renderbuffers;
    };

    static void attach(Made& made, GLenum point, const DrawState::Attachment& attachment) {
        if (attachment.type == GL_TEXTURE) {
            GLuint texture = 0;
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, point, GL_TEXTURE_2D, texture, 0);
            made.textures.push_back(texture);
        } else if (attachment.type == GL_RENDERBUFFER) {
            GLuint buffer = 0;
            glGenRenderbuffers(1, &buffer);
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, attachment.samples,
                                             static_cast<GLenum>(attachment.format), 1, 1);
            glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
            made.renderbuffers.push_back(buffer);
        }
    }

    std::vector<Made> made_;
};

/// One triangle with its three corners on one point.
class Speck {
public:
    Speck() {
        glGenVertexArrays(1, &layout_);
        glGenBuffers(1, &vertices_);
        glGenBuffers(1, &indices_);
        glBindVertexArray(layout_);
        const Vertex point[1];
        const std::uint32_t corners[3] = {};
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        glBufferData(GL_ARRAY_BUFFER, sizeof point, point, GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
        layOutVertices();
    }
    ~Speck() {
        glDeleteVertexArrays(1, &layout_);
        glDeleteBuffers(1, &vertices_);
        glDeleteBuffers(1, &indices_);
    }
    Speck(const Speck&) = delete;
    Speck& operator=(const Speck&) = delete;

    void drawAs(const DrawState& state) const {
        state.apply();
        glBindVertexArray(layout_);
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    }

    /// Lets go of what the drawing thread owns, so that what it deletes goes.
    static void unbind() {
        glUseProgram(0);
        for (int unit = 0; unit < DrawState::kUnits; ++unit) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, 0);
            glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
        }
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    }

private:
    GLuint layout_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
};

}  // namespace

ShaderWarmer::ShaderWarmer(std::chrono::milliseconds idle, std::string note)
    : idle_(idle), note_(std::move(note)) {}

std::string ShaderWarmer::defaultNote() {
    if (!hasRuntime() || dataFolder().empty()) return {};
    return (std::filesystem::path(dataFolder()) / "compiled_states.txt").string();
}

void ShaderWarmer::readNote() {
    driver_ = fmt::format("{} | {} | {}", glText(GL_VENDOR), glText(GL_RENDERER), glText(GL_VERSION));
    const std::optional<std::string> text = note_.empty() ? std::nullopt : readFile(note_);
    if (!text) return;
    std::string_view lines = *text;
    const auto nextLine = [&] {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(std::min(end + 1, lines.size()));
        return line;
    };
    // What another driver compiled is not in this one's cache.
    if (nextLine() != driver_) return;
    while (!lines.empty()) {
        const std::string_view line = nextLine();
        std::uint64_t key = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), key, 16);
        if (error == std::errc() && end == line.data() + line.size() && key != 0) compiled_.insert(key);
    }
}

void ShaderWarmer::writeNote() {
    if (!compiledMore_ || note_.empty()) return;
    compiledMore_ = false;
    std::string text = driver_ + '\n';
    for (const std::uint64_t key : compiled_) {
        text += fmt::format("{:016x}\n", key);
    }
    // Without it, the next launch compiles ahead as this one did.
    static_cast<void>(writeFile(note_, text));
}

ShaderWarmer::~ShaderWarmer() {
    rest();
}

void ShaderWarmer::rest() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (const std::unique_ptr<Worker>& worker : workers_) {
        worker->thread.join();
        SDL_GL_DeleteContext(worker->context);
        SDL_DestroyWindow(worker->window);
    }
    const std::scoped_lock lock(mutex_);
    workers_.clear();
    owners_.clear();
    stopping_ = false;
    started_ = false;
    restedIdle_ = false;
    writeNote();
}

void ShaderWarmer::restIfIdle() {
    // Where no worker could be made, none is tried for again.
    if (workers_.empty()) return;
    {
        const std::scoped_lock lock(mutex_);
        if (!allDone() || std::chrono::steady_clock::now() - lastBusy_ < idle_) return;
    }
    rest();
    restedIdle_ = true;
    // What the contexts held, and what the driver's compiler used in them, lies free in pages that would stay
    // with the process for the rest of the scene. Handing them back takes a few milliseconds, which on the
    // drawing thread lengthened the frame of a screen that opened then.
    handingBack_ = std::jthread(giveBackFreedMemory);
}

void ShaderWarmer::note() {
    note(DrawState::current());
}

void ShaderWarmer::note(const DrawState& state) {
    if (state.program == 0 || std::ranges::find(seen_, state) != seen_.end()) return;
    if (driver_.empty()) readNote();
    seen_.push_back(state);
    const std::uint64_t key = lastingKey(state);
    // The drawing thread loads it from the driver's cache, where a worker put it in an earlier launch.
    if (key != 0) {
        const std::scoped_lock lock(mutex_);
        if (compiled_.contains(key)) return;
    }
    pending_.push_back({state, key});
}

void ShaderWarmer::forgetPrograms(const std::vector<unsigned>& programs) {
    const auto gone = [&](const DrawState& state) { return std::ranges::count(programs, state.program) > 0; };
    std::erase_if(seen_, gone);
    std::erase_if(pending_, [&](const Job& job) { return gone(job.state); });
}

bool ShaderWarmer::allDone() const {
    return std::ranges::none_of(workers_,
                                [](const auto& worker) { return worker->working || !worker->jobs.empty(); });
}

void ShaderWarmer::flush(bool wait) {
    const auto waitForAll = [&] {
        if (!wait) return;
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return allDone(); });
    };
    if (pending_.empty()) return waitForAll();
    // Starting the workers again takes a frame longer than the drawing thread takes to load a few late states
    // from the driver's cache, so a frame that would wait for them does without.
    if (!started_ && wait && restedIdle_) return pending_.clear();
    if (!started_) startWorkers();
    if (workers_.empty()) return pending_.clear();
    {
        const std::scoped_lock lock(mutex_);
        // A driver's code for one shader is not to be made by two contexts at once, so each program goes to
        // one worker, and stays with it: the most wanted first, each to the worker with the least to do.
        std::vector<std::vector<Job>> byProgram;
        for (const Job& job : pending_) {
            const auto same = [&](const auto& group) {
                return group.front().state.program == job.state.program;
            };
            const auto found = std::ranges::find_if(byProgram, same);
            found == byProgram.end() ? byProgram.push_back({job}) : found->push_back(job);
        }
        std::ranges::stable_sort(byProgram, std::greater{}, &std::vector<Job>::size);
        for (const std::vector<Job>& group : byProgram) {
            const unsigned program = group.front().state.program;
            auto owner = std::ranges::find(owners_, program, &std::pair<unsigned, Worker*>::first);
            if (owner == owners_.end()) {
                Worker* idlest =
                    std::ranges::min_element(workers_, {}, [](const std::unique_ptr<Worker>& worker) {
                        return worker->jobs.size() + (worker->working ? 1 : 0);
                    })->get();
                owner = owners_.insert(owners_.end(), {program, idlest});
            }
            owner->second->jobs.insert(owner->second->jobs.end(), group.begin(), group.end());
        }
    }
    pending_.clear();
    wake_.notify_all();
    waitForAll();
}

void ShaderWarmer::startWorkers() {
    started_ = true;
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    SDL_GLContext const context = SDL_GL_GetCurrentContext();
    if (!window || !context) return;
    const unsigned count = std::min(std::max(std::thread::hardware_concurrency(), 1u), kMostWorkers);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    for (unsigned made = 0; made < count; ++made) {
        auto worker = std::make_unique<Worker>();
        worker->window = SDL_CreateWindow("", 0, 0, kWorkerWindowSize, kWorkerWindowSize,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        // Making a context makes it current.
        worker->context = worker->window ? SDL_GL_CreateContext(worker->window) : nullptr;
        SDL_GL_MakeCurrent(window, context);
        if (!worker->context) {
            if (worker->window) SDL_DestroyWindow(worker->window);
            break;
        }
        workers_.push_back(std::move(worker));
    }
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    for (const std::unique_ptr<Worker>& worker : workers_) {
        worker->thread = std::thread([this, &worker = *worker] { run(worker); });
    }
}

void ShaderWarmer::run(Worker& worker) {
    SDL_GL_MakeCurrent(worker.window, worker.context);
    {
        const Speck speck;
        std::vector<Job> jobs;
        while (true) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !worker.jobs.empty(); });
                if (stopping_) break;
                jobs.swap(worker.jobs);
                worker.working = true;
            }
            {
                Framebuffers framebuffers;
                for (const Job& job : jobs) {
                    framebuffers.bindFor(job.state);
                    speck.drawAs(job.state);
                }
                Speck::unbind();
            }
            glFinish();
            {
                const std::scoped_lock lock(mutex_);
                drawn_ += static_cast<int>(jobs.size());
                for (const Job& job : jobs) {
                    if (job.key != 0) compiledMore_ |= compiled_.insert(job.key).second;
                }
                worker.working = false;
                lastBusy_ = std::chrono::steady_clock::now();
            }
            jobs.clear();
            finished_.notify_all();
            // What the driver's compiler used, and what the scene before left free, would else stay with the
            // process under the next scene's load. Batches come with scene loads, and the drawing thread no
            // longer waits.
            giveBackFreedMemory();
        }
    }
    SDL_GL_MakeCurrent(worker.window, nullptr);
}

ShaderWarmer& shaderWarmer() {
    return state<ShaderWarmer>();
}

}  // namespace brakmoor
