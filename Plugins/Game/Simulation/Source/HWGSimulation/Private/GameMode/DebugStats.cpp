/*
 * Collects text lines for a debug overlay and keeps a process-wide table of named stats that draw
 * them. A stat is registered under a command with a render callback, a toggle callback and an
 * owner, and later calls look it up by that command.
 */
#include "GameMode/DebugStats.h"

#include <algorithm>
#include <iterator>

void FDebugCanvas::DrawShadowedString(float X, float Y, const FString& Text, const uint8 (&Colour)[4],
                                      const float (&ShadowColour)[4])
{
	FCanvasTextLine Line;
	Line.Text = Text;
	Line.X = X;
	Line.Y = Y;
	std::copy(std::begin(Colour), std::end(Colour), Line.Colour);
	std::copy(std::begin(ShadowColour), std::end(ShadowColour), Line.ShadowColour);
	Lines.push_back(Line);
}

FDebugStatRegistry& FDebugStatRegistry::Get()
{
	static FDebugStatRegistry Registry;
	return Registry;
}

void FDebugStatRegistry::Register(const FName& Command, FRender Render, FToggle Toggle, const void* Owner)
{
	// Registering a command again replaces its callbacks and owner.
	Stats[Command] = {std::move(Render), std::move(Toggle), Owner};
}

void FDebugStatRegistry::Unregister(const FName& Command, const void* Owner)
{
	const auto Found = Stats.find(Command);
	// A null owner removes any entry; otherwise the entry must belong to that owner, so one owner
	// cannot drop a stat another has since taken over.
	if (Found != Stats.end() && (Owner == nullptr || Found->second.Owner == Owner))
	{
		Stats.erase(Found);
	}
}

bool FDebugStatRegistry::CanToggle(const FName& Command) const
{
	const auto Found = Stats.find(Command);
	return Found != Stats.end() && Found->second.Toggle && Found->second.Toggle();
}

bool FDebugStatRegistry::Render(const FName& Command, FDebugCanvas& Canvas, int32& OutY) const
{
	const auto Found = Stats.find(Command);
	if (Found == Stats.end() || !Found->second.Render)
	{
		return false;
	}
	// OutY is written only when a stat is drawn.
	OutY = Found->second.Render(Canvas);
	return true;
}
