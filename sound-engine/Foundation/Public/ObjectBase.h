#pragma once

// The engine object bases. Engine objects live in shared pointers whose deleter asks the object for its own
// deleter function, so a class may recycle its objects instead of freeing them.

#include "Results.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace aumbra
{
	class EngineObject;
	using EngineObjectDeleteFunction = void (*)(EngineObject*);

	class EngineObject
	{
	public:
		virtual EngineObjectDeleteFunction GetDeleter() const = 0;
		virtual ~EngineObject() = default;
	};

	// The deleter that destroys and frees a T through its most-derived type.
	template <typename T>
	void DeleteEngineObject(EngineObject* Object)
	{
		delete static_cast<T*>(Object);
	}

	// The deleter of every shared pointer to an engine object.
	struct EngineObjectDeleter
	{
		void operator()(EngineObject* Object) const
		{
			if (Object)
			{
				Object->GetDeleter()(Object);
			}
		}
	};

	template <typename T, typename... ArgTypes>
	std::shared_ptr<T> MakeEngineObject(ArgTypes&&... Args)
	{
		return std::shared_ptr<T>(new T(std::forward<ArgTypes>(Args)...), EngineObjectDeleter{});
	}

	// A process-wide counter, first id 0; safe from any thread.
	uint64_t NewInstanceId();

	class IdentifiedObject : public EngineObject
	{
	public:
		explicit IdentifiedObject(uint64_t InstanceId)
		    : InstanceId(InstanceId)
		{
		}

		uint64_t GetId() const { return InstanceId; }

		virtual Result GetDescriptionId(uint32_t& OutId) const;
		virtual Result SetFlags(uint32_t Key, uint64_t Mask);
		virtual Result ClearFlags(uint32_t Key, uint64_t Mask);

	private:
		uint64_t InstanceId;
	};
} // namespace aumbra
