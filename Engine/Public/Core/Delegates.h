#pragma once

// Single-cast (TDelegate) and multicast (TMulticastDelegate) delegates. Delegates belong to the game thread, like
// the objects they call; they are not synchronised.
//
// A delegate bound to an object that can die (BindUObject, BindSP, BindWeakLambda) checks that the object is alive
// before every call: a dead target counts as unbound, and a multicast delegate skips it.
//
//   DECLARE_MULTICAST_DELEGATE_OneParam(FOnScore, int32);
//   FOnScore OnScore;
//   const FDelegateHandle Handle = OnScore.AddLambda([](int32 Score) { ... });
//   OnScore.Broadcast(10);
//   OnScore.Remove(Handle);

#include "Core/CoreTypes.h"
#include "Misc/FatalError.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class FDelegateHandle
{
public:
	FDelegateHandle() = default;
	static FDelegateHandle MakeNew()
	{
		static std::atomic<uint64> NextId{1};
		FDelegateHandle Handle;
		Handle.Id = NextId.fetch_add(1);
		return Handle;
	}
	bool IsValid() const { return Id != 0; }
	void Reset() { Id = 0; }
	friend bool operator==(const FDelegateHandle& A, const FDelegateHandle& B) = default;

private:
	uint64 Id = 0;
};

template <typename Signature>
class TDelegate;

template <typename RetType, typename... ParamTypes>
class TDelegate<RetType(ParamTypes...)>
{
public:
	using FFunction = std::function<RetType(ParamTypes...)>;

	TDelegate() = default;

	template <typename FunctorType>
	static TDelegate CreateLambda(FunctorType&& Functor)
	{
		TDelegate Delegate;
		Delegate.BindLambda(std::forward<FunctorType>(Functor));
		return Delegate;
	}
	static TDelegate CreateStatic(RetType (*StaticFunction)(ParamTypes...))
	{
		TDelegate Delegate;
		Delegate.BindStatic(StaticFunction);
		return Delegate;
	}
	template <typename UserClass, typename MethodType>
	static TDelegate CreateRaw(UserClass* Object, MethodType Method)
	{
		TDelegate Delegate;
		Delegate.BindRaw(Object, Method);
		return Delegate;
	}
	template <typename UserClass, typename MethodType>
	static TDelegate CreateUObject(UserClass* Object, MethodType Method)
	{
		TDelegate Delegate;
		Delegate.BindUObject(Object, Method);
		return Delegate;
	}
	template <typename UserClass, typename MethodType>
	static TDelegate CreateSP(const std::shared_ptr<UserClass>& Object, MethodType Method)
	{
		TDelegate Delegate;
		Delegate.BindSP(Object, Method);
		return Delegate;
	}
	template <typename UserClass, typename FunctorType>
	static TDelegate CreateWeakLambda(UserClass* Object, FunctorType&& Functor)
	{
		TDelegate Delegate;
		Delegate.BindWeakLambda(Object, std::forward<FunctorType>(Functor));
		return Delegate;
	}

	template <typename FunctorType>
	void BindLambda(FunctorType&& Functor)
	{
		Reset(FFunction(std::forward<FunctorType>(Functor)), nullptr);
	}
	void BindStatic(RetType (*StaticFunction)(ParamTypes...)) { Reset(FFunction(StaticFunction), nullptr); }
	// The object must outlive the binding: nothing checks it.
	template <typename UserClass, typename MethodType>
	void BindRaw(UserClass* Object, MethodType Method)
	{
		Reset([Object, Method](ParamTypes... Params) -> RetType
		      { return (Object->*Method)(std::forward<ParamTypes>(Params)...); },
		      Object);
	}
	// UserClass derives from UObject; the call is skipped once the object is destroyed.
	template <typename UserClass, typename MethodType>
	void BindUObject(UserClass* Object, MethodType Method)
	{
		ResetWeak([Object, Method](ParamTypes... Params) -> RetType
		          { return (Object->*Method)(std::forward<ParamTypes>(Params)...); },
		          Object->GetAliveToken(), Object);
	}
	template <typename UserClass, typename MethodType>
	void BindSP(const std::shared_ptr<UserClass>& Object, MethodType Method)
	{
		UserClass* Raw = Object.get();
		ResetWeak([Raw, Method](ParamTypes... Params) -> RetType
		          { return (Raw->*Method)(std::forward<ParamTypes>(Params)...); },
		          std::weak_ptr<const void>(Object), Raw);
	}
	// A lambda that runs only while Object (a UObject) is alive.
	template <typename UserClass, typename FunctorType>
	void BindWeakLambda(UserClass* Object, FunctorType&& Functor)
	{
		ResetWeak(FFunction(std::forward<FunctorType>(Functor)), Object->GetAliveToken(), Object);
	}

	void Unbind() { Reset({}, nullptr); }
	bool IsBound() const { return static_cast<bool>(Function) && (!bWeak || !Alive.expired()); }
	bool IsBoundToObject(const void* Object) const { return Object && BoundObject == Object && IsBound(); }
	// Bound to an object that can die, and it has.
	bool IsBoundToDeadObject() const { return static_cast<bool>(Function) && bWeak && Alive.expired(); }
	// Calling an unbound delegate is a programming error and raises the fatal error.
	RetType Execute(ParamTypes... Params) const
	{
		if (!IsBound())
		{
			FFatalError::Raise("Execute called on an unbound delegate");
		}
		return Function(std::forward<ParamTypes>(Params)...);
	}
	// Calls the target when bound; returns whether it did. Only for delegates that return nothing.
	template <typename R = RetType, typename = std::enable_if_t<std::is_void_v<R>>>
	bool ExecuteIfBound(ParamTypes... Params) const
	{
		if (!IsBound())
		{
			return false;
		}
		Function(std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	void Reset(FFunction NewFunction, const void* Object)
	{
		Function = std::move(NewFunction);
		Alive.reset();
		bWeak = false;
		BoundObject = Object;
	}
	void ResetWeak(FFunction NewFunction, std::weak_ptr<const void> NewAlive, const void* Object)
	{
		Function = std::move(NewFunction);
		Alive = std::move(NewAlive);
		bWeak = true;
		BoundObject = Object;
	}

	FFunction Function;
	std::weak_ptr<const void> Alive;
	bool bWeak = false;
	const void* BoundObject = nullptr;
};

template <typename Signature>
class TMulticastDelegate;

template <typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
public:
	using FDelegate = TDelegate<void(ParamTypes...)>;

	FDelegateHandle Add(FDelegate Delegate)
	{
		auto Entry = std::make_shared<FEntry>();
		Entry->Handle = FDelegateHandle::MakeNew();
		Entry->Delegate = std::move(Delegate);
		Entries.push_back(Entry);
		return Entry->Handle;
	}
	template <typename FunctorType>
	FDelegateHandle AddLambda(FunctorType&& Functor)
	{
		return Add(FDelegate::CreateLambda(std::forward<FunctorType>(Functor)));
	}
	FDelegateHandle AddStatic(void (*StaticFunction)(ParamTypes...))
	{
		return Add(FDelegate::CreateStatic(StaticFunction));
	}
	template <typename UserClass, typename MethodType>
	FDelegateHandle AddRaw(UserClass* Object, MethodType Method)
	{
		return Add(FDelegate::CreateRaw(Object, Method));
	}
	template <typename UserClass, typename MethodType>
	FDelegateHandle AddUObject(UserClass* Object, MethodType Method)
	{
		return Add(FDelegate::CreateUObject(Object, Method));
	}
	template <typename UserClass, typename MethodType>
	FDelegateHandle AddSP(const std::shared_ptr<UserClass>& Object, MethodType Method)
	{
		return Add(FDelegate::CreateSP(Object, Method));
	}
	template <typename UserClass, typename FunctorType>
	FDelegateHandle AddWeakLambda(UserClass* Object, FunctorType&& Functor)
	{
		return Add(FDelegate::CreateWeakLambda(Object, std::forward<FunctorType>(Functor)));
	}

	// Removing during a broadcast takes effect at once: a removed target that has not run yet does not run.
	bool Remove(FDelegateHandle Handle)
	{
		for (auto It = Entries.begin(); It != Entries.end(); ++It)
		{
			if ((*It)->Handle == Handle)
			{
				(*It)->bRemoved = true;
				Entries.erase(It);
				return true;
			}
		}
		return false;
	}
	// Script-style bindings, made through the AddDynamic, AddUniqueDynamic and RemoveDynamic macros: a method of a
	// UObject known by its function name, called while the object lives. The name and the object identify the
	// binding, as script delegates do.
	template <typename UserClass, typename MethodType>
	FDelegateHandle Internal_AddDynamic(UserClass* Object, MethodType Method, std::string_view FunctionName)
	{
		const FDelegateHandle Handle = AddUObject(Object, Method);
		Entries.back()->FunctionName = FunctionName;
		return Handle;
	}
	// Adds the binding only when the same object and function name are not bound yet.
	template <typename UserClass, typename MethodType>
	void Internal_AddUniqueDynamic(UserClass* Object, MethodType Method, std::string_view FunctionName)
	{
		if (!Internal_IsAlreadyBound(Object, FunctionName))
		{
			Internal_AddDynamic(Object, Method, FunctionName);
		}
	}
	bool Internal_IsAlreadyBound(const void* Object, std::string_view FunctionName) const
	{
		for (const auto& Entry : Entries)
		{
			if (Entry->FunctionName == FunctionName && Entry->Delegate.IsBoundToObject(Object))
			{
				return true;
			}
		}
		return false;
	}
	void Internal_RemoveDynamic(const void* Object, std::string_view FunctionName)
	{
		for (auto It = Entries.begin(); It != Entries.end(); ++It)
		{
			if ((*It)->FunctionName == FunctionName && (*It)->Delegate.IsBoundToObject(Object))
			{
				(*It)->bRemoved = true;
				Entries.erase(It);
				return;
			}
		}
	}
	int32 Num() const { return static_cast<int32>(Entries.size()); }

	// Removes every binding to Object, and every binding whose object has died; returns how many.
	int32 RemoveAll(const void* Object)
	{
		int32 Count = 0;
		for (auto It = Entries.begin(); It != Entries.end();)
		{
			if ((*It)->Delegate.IsBoundToObject(Object) || (*It)->Delegate.IsBoundToDeadObject())
			{
				(*It)->bRemoved = true;
				It = Entries.erase(It);
				++Count;
			}
			else
			{
				++It;
			}
		}
		return Count;
	}
	void Clear()
	{
		for (const auto& Entry : Entries)
		{
			Entry->bRemoved = true;
		}
		Entries.clear();
	}
	bool IsBound() const
	{
		for (const auto& Entry : Entries)
		{
			if (Entry->Delegate.IsBound())
			{
				return true;
			}
		}
		return false;
	}
	bool IsBoundToObject(const void* Object) const
	{
		for (const auto& Entry : Entries)
		{
			if (Entry->Delegate.IsBoundToObject(Object))
			{
				return true;
			}
		}
		return false;
	}

	// Calls the live targets in the order they were added. Targets added during the broadcast wait for the next one.
	void Broadcast(ParamTypes... Params) const
	{
		const std::vector<std::shared_ptr<FEntry>> Snapshot = Entries;
		for (const auto& Entry : Snapshot)
		{
			if (!Entry->bRemoved)
			{
				Entry->Delegate.ExecuteIfBound(Params...);
			}
		}
	}

private:
	struct FEntry
	{
		FDelegateHandle Handle;
		FDelegate Delegate;
		// Set for script-style bindings.
		std::string FunctionName;
		bool bRemoved = false;
	};
	std::vector<std::shared_ptr<FEntry>> Entries;
};

// Declarations in the engine's style. Parameter lists may contain commas (template arguments).
#define DECLARE_DELEGATE(DelegateName) using DelegateName = TDelegate<void()>
#define DECLARE_DELEGATE_OneParam(DelegateName, ...) using DelegateName = TDelegate<void(__VA_ARGS__)>
#define DECLARE_DELEGATE_TwoParams(DelegateName, ...) using DelegateName = TDelegate<void(__VA_ARGS__)>
#define DECLARE_DELEGATE_ThreeParams(DelegateName, ...) using DelegateName = TDelegate<void(__VA_ARGS__)>
#define DECLARE_DELEGATE_FourParams(DelegateName, ...) using DelegateName = TDelegate<void(__VA_ARGS__)>
#define DECLARE_DELEGATE_FiveParams(DelegateName, ...) using DelegateName = TDelegate<void(__VA_ARGS__)>
#define DECLARE_DELEGATE_RetVal(RetType, DelegateName) using DelegateName = TDelegate<RetType()>
#define DECLARE_DELEGATE_RetVal_OneParam(RetType, DelegateName, ...)                                                   \
	using DelegateName = TDelegate<RetType(__VA_ARGS__)>
#define DECLARE_DELEGATE_RetVal_TwoParams(RetType, DelegateName, ...)                                                  \
	using DelegateName = TDelegate<RetType(__VA_ARGS__)>
#define DECLARE_DELEGATE_RetVal_ThreeParams(RetType, DelegateName, ...)                                                \
	using DelegateName = TDelegate<RetType(__VA_ARGS__)>
#define DECLARE_MULTICAST_DELEGATE(DelegateName) using DelegateName = TMulticastDelegate<void()>
#define DECLARE_MULTICAST_DELEGATE_OneParam(DelegateName, ...)                                                         \
	using DelegateName = TMulticastDelegate<void(__VA_ARGS__)>
#define DECLARE_MULTICAST_DELEGATE_TwoParams(DelegateName, ...)                                                        \
	using DelegateName = TMulticastDelegate<void(__VA_ARGS__)>
#define DECLARE_MULTICAST_DELEGATE_ThreeParams(DelegateName, ...)                                                      \
	using DelegateName = TMulticastDelegate<void(__VA_ARGS__)>
#define DECLARE_MULTICAST_DELEGATE_FourParams(DelegateName, ...)                                                       \
	using DelegateName = TMulticastDelegate<void(__VA_ARGS__)>
#define DECLARE_MULTICAST_DELEGATE_FiveParams(DelegateName, ...)                                                       \
	using DelegateName = TMulticastDelegate<void(__VA_ARGS__)>

// Blueprint-facing delegates name their parameters (type, name, type, name, ...); natively they are the same
// delegates, bound with lambdas or methods.
#define DECLARE_DYNAMIC_DELEGATE(DelegateName) using DelegateName = TDelegate<void()>
#define DECLARE_DYNAMIC_DELEGATE_OneParam(DelegateName, T1, N1) using DelegateName = TDelegate<void(T1)>
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(DelegateName, T1, N1, T2, N2) using DelegateName = TDelegate<void(T1, T2)>
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(DelegateName, T1, N1, T2, N2, T3, N3)                                     \
	using DelegateName = TDelegate<void(T1, T2, T3)>
#define DECLARE_DYNAMIC_DELEGATE_FourParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4)                              \
	using DelegateName = TDelegate<void(T1, T2, T3, T4)>
#define DECLARE_DYNAMIC_DELEGATE_RetVal(RetType, DelegateName) using DelegateName = TDelegate<RetType()>
#define DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(RetType, DelegateName, T1, N1)                                        \
	using DelegateName = TDelegate<RetType(T1)>
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName) using DelegateName = TMulticastDelegate<void()>
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, T1, N1)                                              \
	using DelegateName = TMulticastDelegate<void(T1)>
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, T1, N1, T2, N2)                                     \
	using DelegateName = TMulticastDelegate<void(T1, T2)>
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, T1, N1, T2, N2, T3, N3)                           \
	using DelegateName = TMulticastDelegate<void(T1, T2, T3)>
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4)                    \
	using DelegateName = TMulticastDelegate<void(T1, T2, T3, T4)>

// The function name of "&UClass::Function" (or of a plain "Function").
constexpr std::string_view DelegateFunctionName(std::string_view Text)
{
	const size_t Colons = Text.rfind("::");
	if (Colons != std::string_view::npos)
	{
		return Text.substr(Colons + 2);
	}
	while (!Text.empty() && (Text.front() == '&' || Text.front() == ' '))
	{
		Text.remove_prefix(1);
	}
	return Text;
}

// Script-style binding of a multicast delegate to a UObject's method, known by its function name.
#define AddDynamic(UserObject, FuncName) Internal_AddDynamic(UserObject, FuncName, DelegateFunctionName(#FuncName))
#define AddUniqueDynamic(UserObject, FuncName)                                                                        \
	Internal_AddUniqueDynamic(UserObject, FuncName, DelegateFunctionName(#FuncName))
#define RemoveDynamic(UserObject, FuncName) Internal_RemoveDynamic(UserObject, DelegateFunctionName(#FuncName))
#define IsAlreadyBound(UserObject, FuncName) Internal_IsAlreadyBound(UserObject, DelegateFunctionName(#FuncName))

// A single-cast script delegate: a UObject's method known by its function name. Object and name identify it, so a
// set of them holds each binding once; it counts as bound while the object lives.
template <typename Signature>
class TScriptDelegate;

template <typename... ParamTypes>
class TScriptDelegate<void(ParamTypes...)>
{
public:
	TScriptDelegate() = default;

	template <typename UserClass, typename MethodType>
	void Internal_BindDynamic(UserClass* Object, MethodType Method, std::string_view InFunctionName)
	{
		Delegate.BindUObject(Object, Method);
		BoundObject = Object;
		FunctionName = InFunctionName;
	}
	// Binds any callable under an object and a name (a content subclass standing in for a script function).
	template <typename UserClass, typename FunctorType>
	void BindWeakLambda(UserClass* Object, std::string_view InFunctionName, FunctorType&& Functor)
	{
		Delegate.BindWeakLambda(Object, std::forward<FunctorType>(Functor));
		BoundObject = Object;
		FunctionName = InFunctionName;
	}
	void Unbind()
	{
		Delegate.Unbind();
		BoundObject = nullptr;
		FunctionName.clear();
	}
	bool IsBound() const { return Delegate.IsBound(); }
	const void* GetObjectPtr() const { return BoundObject; }
	const std::string& GetFunctionName() const { return FunctionName; }
	bool ExecuteIfBound(ParamTypes... Params) const { return Delegate.ExecuteIfBound(Params...); }

	friend bool operator==(const TScriptDelegate& A, const TScriptDelegate& B)
	{
		return A.BoundObject == B.BoundObject && A.FunctionName == B.FunctionName;
	}
	// Orders by object, then function name, so that ordered sets of script delegates are unique by both.
	friend bool operator<(const TScriptDelegate& A, const TScriptDelegate& B)
	{
		if (A.BoundObject != B.BoundObject)
		{
			return std::less<const void*>()(A.BoundObject, B.BoundObject);
		}
		return A.FunctionName < B.FunctionName;
	}

private:
	TDelegate<void(ParamTypes...)> Delegate;
	const void* BoundObject = nullptr;
	std::string FunctionName;
};

#define BindDynamic(UserObject, FuncName) Internal_BindDynamic(UserObject, FuncName, DelegateFunctionName(#FuncName))
