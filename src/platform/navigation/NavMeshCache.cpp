/*
 * Stores a finished Detour mesh as one flat byte sequence and rebuilds it from those bytes. Fields
 * go out and come back in the same fixed order: magic, format, key, mesh parameters, bounds, tile
 * count, then a reference, a size and the data for each tile, with a checksum of all of it in the
 * last eight bytes. Both sides copy raw memory, so a change to the writing order or to a field's
 * type needs the same change in reading and a new format number. A failed read gives null, a
 * failed write gives false with a reason.
 */
#include "platform/navigation/NavMeshCache.h"

#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

#include <DetourAlloc.h>

#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/detail/NavMeshImpl.h"

namespace turf {

namespace {

constexpr std::array<char, 8> kMagic = {'T', 'U', 'R', 'F', 'N', 'A', 'V', 'M'};
// Raise when the layout below changes: older files then read as misses.
constexpr std::uint32_t kFormat = 1;
// A city's mesh takes a few megabytes; anything far larger is not one of ours.
constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;

// Serves both as the cache key and as the file's checksum. Bytes are folded in one at a time, so
// the result depends on the order of the calls as well as on the values.
class Hash {
public:
    void add(const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < bytes; ++i) {
            value_ = (value_ ^ p[i]) * 1099511628211ull;
        }
    }
    // Hashes the object's memory as it stands, so T must be a plain value without padding or
    // pointers; otherwise equal values could give different hashes.
    template <class T> void add(const T& v) { add(&v, sizeof v); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 1469598103934665603ull; // FNV-1a
};

class Writer {
public:
    template <class T> void put(const T& v) { put(&v, sizeof v); }
    void put(const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        bytes_.insert(bytes_.end(), p, p + bytes);
    }
    std::vector<unsigned char>& bytes() { return bytes_; }

private:
    std::vector<unsigned char> bytes_;
};

// Reads fields off a file's bytes; once anything is missing every later read fails too.
class Reader {
public:
    explicit Reader(const std::vector<unsigned char>& bytes, std::size_t end) : bytes_(bytes), end_(end) {}
    template <class T> bool get(T& v) { return get(&v, sizeof v); }
    bool get(void* out, std::size_t n) {
        // at_ never passes end_, so the subtraction cannot wrap, while at_ + n could for a huge n.
        // With 10 bytes left, a request for 12 fails and consumes nothing.
        if (!ok_ || n > end_ - at_) {
            ok_ = false;
            return false;
        }
        std::memcpy(out, bytes_.data() + at_, n);
        at_ += n;
        return true;
    }
    bool atEnd() const { return ok_ && at_ == end_; }

private:
    // Only a reference: the byte vector must outlive the reader.
    const std::vector<unsigned char>& bytes_;
    std::size_t end_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

std::optional<std::vector<unsigned char>> readFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    // The limit is 256 MiB, and a file of exactly that size still passes.
    if (ec || size > kMaxFileBytes) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    // A file that shrank since its size was taken yields a short read, which sets the stream's
    // fail state and counts as a miss.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return bytes;
}

// Adds the stored tiles to a fresh mesh; false if any of them is refused.
bool addTiles(dtNavMesh& mesh, Reader& in, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint64_t ref = 0;
        std::uint32_t size = 0;
        if (!in.get(ref) || !in.get(size) || size == 0) {
            return false;
        }
        // DT_TILE_FREE_DATA makes the mesh release the block with dtFree, so it has to come from
        // dtAlloc. Ownership passes only when addTile succeeds; on failure the block is still ours
        // and is freed here.
        auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        if (data == nullptr || !in.get(data, size) ||
            dtStatusFailed(mesh.addTile(data, static_cast<int>(size), DT_TILE_FREE_DATA,
                                        static_cast<dtTileRef>(ref), nullptr))) {
            dtFree(data);
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::filesystem::path> NavMeshCache::fileFor(const std::string& sceneFile) {
    std::filesystem::path path(sceneFile);
    std::error_code ec;
    // The comparison is case-sensitive, so a name ending in .JSON gets no cache. The error code
    // overload turns a failed lookup into false instead of an exception.
    if (path.extension() != ".json" || !std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    return path.replace_extension(".navmesh");
}

// Geometry is hashed as raw arrays, so the same triangles in another order give another key and a
// rebuild. The crowd settings maxAgents and denseCrowdFrom are left out, since they do not shape
// the mesh: changing them keeps the file usable.
std::uint64_t NavMeshCache::keyOf(const std::vector<Vec3>& vertices, const std::vector<int>& triangles,
                                  const NavigationSettings& settings) {
    Hash h;
    h.add(kFormat);
    h.add(DT_NAVMESH_VERSION);
    h.add(NavMeshBuilder::kDefaultTileCells);
    for (float v : {settings.agentRadius, settings.agentHeight, settings.agentMaxClimb,
                    settings.agentMaxSlope, settings.cellSize, settings.cellHeight}) {
        h.add(v);
    }
    // Each count goes in ahead of its array, so the hash also covers where the vertices end and
    // the triangles begin.
    h.add(vertices.size());
    h.add(vertices.data(), vertices.size() * sizeof(Vec3));
    h.add(triangles.size());
    h.add(triangles.data(), triangles.size() * sizeof(int));
    return h.value();
}

std::unique_ptr<NavMesh> NavMeshCache::read(const NavigationSettings& settings) const {
    const std::optional<std::vector<unsigned char>> bytes = readFile(file_);
    if (!bytes || bytes->size() < sizeof(std::uint64_t)) {
        return nullptr;
    }
    // The last eight bytes are the checksum: a 100-byte file has a body of 92, and the reader is
    // confined to that body.
    const std::size_t body = bytes->size() - sizeof(std::uint64_t);
    Hash check;
    check.add(bytes->data(), body);
    std::uint64_t stored = 0;
    std::memcpy(&stored, bytes->data() + body, sizeof stored);
    Reader in(*bytes, body);
    std::array<char, 8> magic{};
    std::uint32_t format = 0;
    std::uint64_t key = 0;
    // The checksum is compared first, so no field is interpreted from damaged bytes. The key then
    // starts at byte 12 and the mesh parameters at byte 20.
    if (stored != check.value() || !in.get(magic) || magic != kMagic || !in.get(format) ||
        format != kFormat || !in.get(key) || key != key_) {
        return nullptr;
    }
    dtNavMeshParams params{};
    Vec3 lo(0.0f), hi(0.0f);
    std::uint32_t tiles = 0;
    if (!in.get(params) || !in.get(lo) || !in.get(hi) || !in.get(tiles)) {
        return nullptr;
    }
    auto impl = std::make_unique<NavMesh::Impl>();
    impl->settings = settings;
    impl->mesh.reset(dtAllocNavMesh());
    impl->query.reset(dtAllocNavMeshQuery());
    // Bytes left over after the last tile make the file a miss too. An early return destroys impl
    // and with it the tiles already added.
    if (!impl->mesh || !impl->query || dtStatusFailed(impl->mesh->init(&params)) ||
        !addTiles(*impl->mesh, in, tiles) || !in.atEnd()) {
        return nullptr;
    }
    impl->boundsMin = lo;
    impl->boundsMax = hi;
    return NavMesh::Impl::complete(std::move(impl));
}

bool NavMeshCache::write(const NavMesh& mesh, std::string& error) const {
    const NavMesh::Impl& impl = mesh.impl();
    const dtNavMesh& nav = *impl.mesh;
    Writer out;
    out.put(kMagic);
    out.put(kFormat);
    out.put(key_);
    out.put(*nav.getParams());
    out.put(impl.boundsMin);
    out.put(impl.boundsMax);
    std::vector<const dtMeshTile*> tiles;
    // The mesh has a fixed number of tile slots and unused ones have no header. The used ones are
    // gathered first because their count is written ahead of them.
    for (int i = 0; i < nav.getMaxTiles(); ++i) {
        const dtMeshTile* tile = nav.getTile(i);
        if (tile != nullptr && tile->header != nullptr && tile->dataSize > 0) {
            tiles.push_back(tile);
        }
    }
    out.put(static_cast<std::uint32_t>(tiles.size()));
    for (const dtMeshTile* tile : tiles) {
        // Widened to 64 bits so that the stored field has one size whatever the width of
        // dtTileRef.
        out.put(static_cast<std::uint64_t>(nav.getTileRef(tile)));
        out.put(static_cast<std::uint32_t>(tile->dataSize));
        out.put(tile->data, static_cast<std::size_t>(tile->dataSize));
    }
    Hash check;
    check.add(out.bytes().data(), out.bytes().size());
    out.put(check.value());

    // A name no other writer uses, in the same folder so that the rename is atomic.
    static std::atomic<unsigned> written{0};
    std::filesystem::path temporary = file_;
    // Appended to the whole name: Play.navmesh becomes, for example, Play.navmesh.tmp4242-0. The
    // process id separates processes, the counter separates writes within one.
    temporary += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(written++);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(out.bytes().data()),
                   static_cast<std::streamsize>(out.bytes().size()));
        // Flushing brings out errors of buffered data before the rename. A failed open is caught
        // here as well, because the stream stays in its failed state.
        if (!file.flush()) {
            error = "cannot write " + temporary.string();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file_, ec);
    if (ec) {
        // The message is taken first, because the removal below overwrites ec.
        error = ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace turf
