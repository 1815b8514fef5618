#pragma once

// Interfaces that script classes may implement. A native interface I is a plain abstract class; an object
// implements it by deriving from it. Its Blueprint-native events are virtual methods named <Event>_Implementation:
// the native classes implement them, and a content subclass that overrides one wins, because callers always go
// through the static Execute_<Event>, which dispatches on the object.
//
//   class IGreeter
//   {
//   public:
//       virtual ~IGreeter() = default;
//       virtual FString Greet_Implementation() const = 0;
//       static FString Execute_Greet(const UObject* Object);  // checks that Object implements IGreeter
//   };
//
// TScriptInterface keeps the object and its interface view together, as script interface references do. With no
// garbage collector to keep the object alive, it reads as null once the object is destroyed.

#include "UObject/Object.h"

class UInterface : public UObject
{
};

template <typename InterfaceType>
bool ImplementsInterface(const UObject* Object)
{
	return dynamic_cast<const InterfaceType*>(Object) != nullptr;
}

template <typename InterfaceType>
class TScriptInterface
{
public:
	TScriptInterface() = default;
	TScriptInterface(std::nullptr_t) {}
	// The interface view is null when Object does not implement the interface.
	template <typename ObjectType, typename = std::enable_if_t<std::is_base_of_v<UObject, ObjectType>>>
	TScriptInterface(ObjectType* InObject)
	    : Object(InObject)
	    , Interface(dynamic_cast<InterfaceType*>(static_cast<UObject*>(InObject)))
	{
	}

	UObject* GetObject() const { return Object.Get(); }
	InterfaceType* GetInterface() const { return Object.Get() ? Interface : nullptr; }
	InterfaceType* operator->() const { return GetInterface(); }
	explicit operator bool() const { return GetInterface() != nullptr; }
	friend bool operator==(const TScriptInterface& A, const TScriptInterface& B)
	{
		return A.GetObject() == B.GetObject();
	}

private:
	TWeakObjectPtr<UObject> Object;
	InterfaceType* Interface = nullptr;
};
