/*
 * Keeps baked files in step with their recipes and hands out their bytes. `bakeAll` lists the
 * recipes, deletes baked files that no recipe claims and lets several threads make what is out of
 * date. `loadBaked` reads such a file back and makes the bytes itself when the file is absent or
 * stale. Both sides rely on the same path scheme and on the two stamps at the head of a file.
 */
#include "platform/bake/Bake.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "platform/base/Files.h"

namespace brakmoor {
namespace {

// A baked file is the recipe's fingerprint, the generator's, and then the bytes.
constexpr std::size_t kStampSize = 16;

std::string stamp(std::uint64_t hash) {
    // Padded with zeros to a fixed width, since readers cut the header off by length.
    return fmt::format("{:016x}", hash);
}

std::string recipePath(const RecipeKind& kind, std::string_view name) {
    return fmt::format("{}/{}", kind.folder, name);
}

std::string bakedName(std::string_view path) {
    return fmt::format("baked/{}.bin", path);
}

bool fileStartsWith(const std::filesystem::path& file, const std::string& header) {
    // A missing or short file leaves zero characters here, which no stamp contains, so it counts
    // as out of date.
    std::string start(header.size(), '\0');
    std::ifstream(file, std::ios::binary).read(start.data(), std::ssize(start));
    return start == header;
}

/// A file that does not parse counts as a recipe, so that its fault is reported.
bool isRecipe(const Assets& assets, const RecipeKind& kind, const std::string& path) {
    pugi::xml_document document;
    // The parse result has to be tested first, because a broken document may have no usable root.
    return !document.load_string(assets.read(path + ".xml").c_str()) ||
           document.document_element().name() == kind.rootTag;
}

struct Job {
    // Points into the caller's kinds, which have to outlive the jobs.
    const RecipeKind* kind;
    std::string path;
    std::filesystem::path file;
};

/// True when the file had to be made.
bool bake(const Assets& assets, const Job& job, std::uint64_t generator) {
    const Node recipe = job.kind->read(assets, job.path);
    const std::string header = stamp(recipe.fingerprint()) + stamp(generator);
    // The recipe is read even for a current file, since its fingerprint is needed to tell; only
    // the making is skipped.
    if (fileStartsWith(job.file, header)) return false;
    if (!writeFile(job.file, header + job.kind->make(assets, recipe))) {
        throw LoadError("cannot write " + job.file.string());
    }
    return true;
}

void removeLeftovers(const std::filesystem::path& folder, const std::vector<Job>& jobs) {
    // Collected first and removed later, so that the folder does not change while it is walked. A
    // missing folder just gives an empty set.
    std::set<std::filesystem::path> leftovers;
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) leftovers.insert(entry.path());
    }
    for (const Job& job : jobs) {
        leftovers.erase(job.file);
    }
    for (const auto& file : leftovers) {
        std::filesystem::remove(file, missing);
    }
}

}  // namespace

std::string loadBaked(const Assets& assets, const RecipeKind& kind, std::string_view name) {
    const std::string path = recipePath(kind, name);
    const Node recipe = kind.read(assets, path);
    if (const auto file = assets.find(bakedName(path))) {
        auto bytes = readFile(*file);
        // Only the recipe's stamp is compared here, but both are cut off. A file made by another
        // generator is therefore still used until the next bake.
        if (bytes && bytes->starts_with(stamp(recipe.fingerprint()))) {
            bytes->erase(0, 2 * kStampSize);
            return std::move(*bytes);
        }
    }
    return kind.make(assets, recipe);
}

BakeReport bakeAll(const Assets& assets, std::span<const RecipeKind> kinds, const std::string& outputFolder,
                   std::uint64_t generator) {
    const std::filesystem::path output = outputFolder;
    std::vector<Job> jobs;
    for (const RecipeKind& kind : kinds) {
        for (const std::string& name : assets.list(kind.folder, ".xml")) {
            const std::string path = recipePath(kind, name);
            if (isRecipe(assets, kind, path)) jobs.push_back({&kind, path, output / bakedName(path)});
        }
    }
    removeLeftovers(output / "baked", jobs);

    BakeReport report;
    std::mutex reportLock;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shared counter hands each job to exactly one thread.
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            try {
                const bool made = bake(assets, jobs[index], generator);
                const std::scoped_lock lock(reportLock);
                report.made += made;
            } catch (const std::exception& error) {
                // Caught for each job, because an exception that left the thread would end the
                // program. The other jobs go on.
                const std::scoped_lock lock(reportLock);
                report.errors.push_back(fmt::format("{}: {}", jobs[index].path, error.what()));
            }
        }
    };
    {
        // The hardware may report 0 threads, hence the minimum. Leaving this block joins the
        // workers, so the report is complete before it is returned.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread(work);
        }
    }
    return report;
}

}  // namespace brakmoor
