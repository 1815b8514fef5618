#pragma once

// Debug stats: named overlays a developer switches on, whose render function draws lines onto the frame's canvas
// every frame. The canvas here keeps what is drawn, in order, so a host or a test can show or read it.

#include "Core/CoreTypes.h"
#include "Core/Name.h"
#include "Core/String.h"

#include <functional>
#include <map>
#include <vector>

/** One line a debug stat drew. */
struct FCanvasTextLine
{
	FString Text;
	float X = 0.0f;
	float Y = 0.0f;
	uint8 Colour[4] = {};       // red, green, blue, alpha
	float ShadowColour[4] = {}; // linear red, green, blue, alpha
};

class FDebugCanvas
{
public:
	void DrawShadowedString(float X, float Y, const FString& Text, const uint8 (&Colour)[4],
	                        const float (&ShadowColour)[4]);
	const std::vector<FCanvasTextLine>& GetLines() const { return Lines; }

private:
	std::vector<FCanvasTextLine> Lines;
};

/** The process's debug stats by command name ("STAT_WEATHER"). */
class FDebugStatRegistry
{
public:
	/** Draws the stat; returns the y below its last line. */
	using FRender = std::function<int32(FDebugCanvas&)>;
	/** Whether the stat may be switched now. */
	using FToggle = std::function<bool()>;

	static FDebugStatRegistry& Get();

	/** A name already registered is replaced. Owner: who registered it, so that only they remove it. */
	void Register(const FName& Command, FRender Render, FToggle Toggle, const void* Owner = nullptr);
	/** Removes the stat when Owner registered it (any owner's with null). */
	void Unregister(const FName& Command, const void* Owner = nullptr);
	bool IsRegistered(const FName& Command) const { return Stats.count(Command) != 0; }
	bool CanToggle(const FName& Command) const;
	/** Draws the stat onto Canvas; false when no stat has that name. */
	bool Render(const FName& Command, FDebugCanvas& Canvas, int32& OutY) const;

private:
	struct FStat
	{
		FRender Render;
		FToggle Toggle;
		const void* Owner = nullptr;
	};
	std::map<FName, FStat> Stats;
};

/** Removes the weather stat of the game mode that registered it when that game mode goes. */
struct FWeatherStatRegistration
{
	const void* Owner = nullptr;
	FWeatherStatRegistration() = default;
	FWeatherStatRegistration(const FWeatherStatRegistration&) = delete;
	FWeatherStatRegistration& operator=(const FWeatherStatRegistration&) = delete;
	~FWeatherStatRegistration();
};
