/*
 * Packs a tree of model parts into one string of bytes and unpacks it again. Both directions run
 * through the same template, given a Writer that appends or a Reader that takes from the front, so
 * the order of the fields cannot differ between them. Numbers and vertices are copied as they lie
 * in memory, with no conversion of byte order or padding.
 */
#include "platform/models/ModelBytes.h"

#include <cstring>

#include "platform/base/Assets.h"

namespace brakmoor {
namespace {

struct Writer {
    std::string bytes;

    void raw(const void* data, std::size_t size) { bytes.append(static_cast<const char*>(data), size); }
    template <class List>
    void length(const List& list) {
        const std::uint64_t count = list.size();
        raw(&count, sizeof count);
    }
};

struct Reader {
    std::string_view bytes;

    void require(std::size_t size) const {
        if (size > bytes.size())
            throw LoadError("a baked model is damaged; delete the folder generated/baked");
    }
    void raw(void* data, std::size_t size) {
        require(size);
        // An empty vector may hand over a null pointer, which memcpy must not get even for zero
        // bytes.
        if (size > 0) std::memcpy(data, bytes.data(), size);
        bytes.remove_prefix(size);
    }
    template <class List>
    void length(List& list) {
        std::uint64_t count = 0;
        raw(&count, sizeof count);
        // An element takes at least one byte, so a count above the bytes left is refused before
        // resize asks for the memory.
        require(count);
        list.resize(count);
    }
};

/// The one description of the layout, for writing and for reading.
template <class Stream, class Part>
void transfer(Stream& stream, Part& part) {
    // When reading, the length call resizes the list, so data and size then describe the room to
    // fill. Elements must be trivially copyable.
    const auto flatList = [&](auto& list) {
        stream.length(list);
        stream.raw(list.data(), list.size() * sizeof list[0]);
    };
    flatList(part.name);
    stream.raw(&part.position, sizeof part.position);
    stream.raw(&part.rotation, sizeof part.rotation);
    stream.raw(&part.scale, sizeof part.scale);
    const auto sections = [&](auto& meshes) {
        stream.length(meshes);
        for (auto& mesh : meshes) {
            flatList(mesh.material);
            flatList(mesh.vertices);
            flatList(mesh.indices);
        }
    };
    sections(part.meshes);
    sections(part.plainMeshes);
    stream.length(part.children);
    for (auto& child : part.children) {
        transfer(stream, child);
    }
}

}  // namespace

std::string encodeModel(const ModelPart& model) {
    Writer writer;
    transfer(writer, model);
    return std::move(writer.bytes);
}

ModelPart decodeModel(std::string_view bytes) {
    Reader reader{bytes};
    ModelPart model;
    transfer(reader, model);
    return model;
}

}  // namespace brakmoor
