#pragma once

// Engine container names over the standard library. Ordered containers only: iteration order never depends on
// hashing, so game logic that walks a TMap or TSet is deterministic. Unordered standard containers remain fine for
// lookups that are never iterated.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

template <typename T>
using TArray = std::vector<T>;

template <typename K, typename V, typename Less = std::less<K>>
using TMap = std::map<K, V, Less>;

template <typename K, typename V, typename Less = std::less<K>>
using TMultiMap = std::multimap<K, V, Less>;

template <typename T, typename Less = std::less<T>>
using TSet = std::set<T, Less>;

template <typename A, typename B>
using TPair = std::pair<A, B>;

template <typename T>
using TOptional = std::optional<T>;

template <typename Signature>
using TFunction = std::function<Signature>;

template <typename T>
using TSharedPtr = std::shared_ptr<T>;

template <typename T>
using TSharedRef = std::shared_ptr<T>;

template <typename T>
using TWeakPtr = std::weak_ptr<T>;

template <typename T, typename Deleter = std::default_delete<T>>
using TUniquePtr = std::unique_ptr<T, Deleter>;

template <typename T, typename... Args>
TSharedPtr<T> MakeShared(Args&&... InArgs)
{
	return std::make_shared<T>(std::forward<Args>(InArgs)...);
}

template <typename T, typename... Args>
TUniquePtr<T> MakeUnique(Args&&... InArgs)
{
	return std::make_unique<T>(std::forward<Args>(InArgs)...);
}
