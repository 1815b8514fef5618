// A save text's ill-formed UTF-8 mended before it is parsed, so that everything read from it, and every run kept
// as text and written back, is valid UTF-8.

#include "SaveData/SaveDataJson.h"

#include "Core/Utf8.h"
#include "Serialization/JsonParse.h"

namespace
{
	// A damaged text can hold a bad byte in every string: the diagnostics name the first ones only.
	constexpr size_t MaxMendedPaths = 64;

	struct FLexFrame
	{
		bool bArray = false;
		bool bExpectKey = false;
		int64 Index = 0;
		std::string Key;
	};

	std::string FramePath(const std::vector<FLexFrame>& Frames)
	{
		FSavePath Path(true);
		for (const FLexFrame& Frame : Frames)
		{
			if (Frame.bArray)
			{
				Path.Push(Frame.Index);
			}
			else if (!Frame.bExpectKey)
			{
				Path.Push(std::string_view(Frame.Key));
			}
		}
		return Path.ToString();
	}
}

bool MendSaveTextUtf8(std::string_view Text, std::string& Out, std::vector<std::string>* MendedPaths)
{
	const size_t FirstBad = Utf8::FindInvalid(Text);
	if (FirstBad == std::string_view::npos)
	{
		return false;
	}
	Out.clear();
	Out.reserve(Text.size() + 16);
	// Only the member path needs the text's structure; a text nested past the parser's limit is refused anyway.
	std::vector<FLexFrame> Frames;
	const auto Record = [&](bool bBad)
	{
		if (bBad && MendedPaths != nullptr && MendedPaths->size() < MaxMendedPaths)
		{
			std::string Path = FramePath(Frames);
			if (MendedPaths->empty() || MendedPaths->back() != Path)
			{
				MendedPaths->push_back(std::move(Path));
			}
		}
	};
	// Appends the sequence at Offset, or U+FFFD for the ill-formed bytes there; the bytes taken.
	const auto Take = [&Text, &Out](size_t Offset, bool& bBad) -> size_t
	{
		const Utf8::FSequence Sequence = Utf8::SequenceAt(Text, Offset);
		if (Sequence.bValid)
		{
			Out.append(Text, Offset, Sequence.Length);
		}
		else
		{
			Out += Utf8::ReplacementCharacter;
			bBad = true;
		}
		return Sequence.Length;
	};
	size_t Offset = 0;
	while (Offset < Text.size())
	{
		const char C = Text[Offset];
		if (C != '"')
		{
			if (C == '{' || C == '[')
			{
				if (Frames.size() <= size_t(MaxJsonNesting))
				{
					Frames.push_back({C == '[', C == '{', 0, {}});
				}
			}
			else if ((C == '}' || C == ']') && !Frames.empty())
			{
				Frames.pop_back();
			}
			else if (C == ',' && !Frames.empty())
			{
				FLexFrame& Top = Frames.back();
				Top.bArray ? void(++Top.Index) : void(Top.bExpectKey = true);
			}
			bool bBad = false;
			Offset += Take(Offset, bBad);
			continue;
		}
		// A string: copied with its escapes, ill-formed bytes replaced.
		const size_t Start = Out.size();
		Out += '"';
		++Offset;
		bool bBad = false;
		while (Offset < Text.size() && Text[Offset] != '"')
		{
			if (Text[Offset] == '\\' && Offset + 1 < Text.size() && static_cast<unsigned char>(Text[Offset + 1]) < 0x80)
			{
				Out.append(Text, Offset, 2);
				Offset += 2;
				continue;
			}
			Offset += Take(Offset, bBad);
		}
		if (!Frames.empty() && Frames.back().bExpectKey)
		{
			Frames.back().Key.assign(Out, Start + 1, Out.size() - Start - 1);
			Frames.back().bExpectKey = false;
		}
		if (Offset < Text.size())
		{
			Out += '"';
			++Offset;
		}
		Record(bBad);
	}
	return true;
}
