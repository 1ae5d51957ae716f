#pragma once
// Assets (sounds, sprites, meshes, animation controllers, ...) by path relative to the
// asset root, loaded once and shared. Each asset type brings its own loader.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace turf {

class AssetLibrary {
public:
    explicit AssetLibrary(std::string root) : root_(std::move(root)) {}

    const std::string& root() const { return root_; }
    std::string resolve(const std::string& relativePath) const { return root_ + "/" + relativePath; }

    // Asset and template names are paths inside their folder: not empty, not absolute,
    // without ".." parts (which could climb out of it) and without NUL bytes. Returns why
    // `name` is refused, or nothing when it may be opened.
    static std::optional<std::string> nameProblem(const std::string& name);

    // The loader gets the full path and throws std::runtime_error with a reason on failure.
    template <class A> void setLoader(std::function<std::shared_ptr<A>(const std::string& fullPath)> loader) {
        loaders_[std::type_index(typeid(A))] = [loader](const std::string& p) -> std::shared_ptr<void> {
            return loader(p);
        };
    }
    template <class A> bool hasLoader() const { return loaders_.contains(std::type_index(typeid(A))); }

    // Throws std::runtime_error when the name is refused, there is no loader or the file
    // cannot be loaded.
    template <class A> std::shared_ptr<const A> get(const std::string& relativePath) {
        if (const auto problem = nameProblem(relativePath)) {
            throw std::runtime_error(*problem);
        }
        const std::type_index type(typeid(A));
        auto key = std::make_pair(type, relativePath);
        if (auto it = cache_.find(key); it != cache_.end()) {
            return std::static_pointer_cast<const A>(it->second);
        }
        auto loader = loaders_.find(type);
        if (loader == loaders_.end()) {
            throw std::runtime_error("no loader for this kind of asset");
        }
        std::shared_ptr<void> asset = loader->second(resolve(relativePath));
        cache_[key] = asset;
        return std::static_pointer_cast<const A>(asset);
    }

    // Every asset of type A loaded so far, in path order.
    template <class A> std::vector<std::shared_ptr<const A>> loaded() const {
        const std::type_index type(typeid(A));
        std::vector<std::shared_ptr<const A>> assets;
        for (auto it = cache_.lower_bound({type, std::string()});
             it != cache_.end() && it->first.first == type; ++it) {
            assets.push_back(std::static_pointer_cast<const A>(it->second));
        }
        return assets;
    }

private:
    std::string root_;
    std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

} // namespace turf
