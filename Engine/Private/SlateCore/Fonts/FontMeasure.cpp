/*
 * Loads font faces through FreeType and turns their metrics into pixel sizes. Queries find their
 * face in one process-wide cache, compute the pixel size from font size and scale, and convert
 * font units with UnitsToPixels. A font that cannot be loaded, or a size of zero or less, gives
 * zero metrics and no glyphs; CanLoad is the call that reports why loading failed. The cache's
 * mutex guards its maps and the FreeType calls that load faces and read glyphs.
 */
#include "SlateCore/Fonts/FontMeasure.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cmath>
#include <map>
#include <mutex>
#include <string>

namespace
{
	// One FreeType library and one face per font file, for the process: faces are never dropped, since the
	// renderer's cairo faces hold on to them.
	struct FFaceCache
	{
		std::mutex Mutex;
		FT_Library Library = nullptr;
		bool bLibraryFailed = false;
		std::map<std::string, FT_Face> Faces;
		std::map<std::string, std::string> Failures;

		// The caller must hold Mutex, as Find does not lock it. Results are kept either way: a
		// file that failed once is not tried again, and its reason is given from Failures.
		FT_Face Find(const std::string& Path, std::string* Error)
		{
			if (!Library && !bLibraryFailed && FT_Init_FreeType(&Library) != 0)
			{
				bLibraryFailed = true;
			}
			if (bLibraryFailed)
			{
				if (Error)
				{
					*Error = "FreeType cannot start";
				}
				return nullptr;
			}
			if (auto It = Faces.find(Path); It != Faces.end())
			{
				return It->second;
			}
			if (auto It = Failures.find(Path); It != Failures.end())
			{
				if (Error)
				{
					*Error = It->second;
				}
				return nullptr;
			}
			FT_Face Face = nullptr;
			// Bitmap-only fonts are refused too, as units_per_EM, which UnitsToPixels divides by,
			// has meaning for scalable faces alone.
			if (FT_New_Face(Library, Path.c_str(), 0, &Face) != 0 || !FT_IS_SCALABLE(Face))
			{
				if (Face)
				{
					FT_Done_Face(Face);
				}
				const std::string Reason = "cannot read the font " + Path;
				Failures.emplace(Path, Reason);
				if (Error)
				{
					*Error = Reason;
				}
				return nullptr;
			}
			Faces.emplace(Path, Face);
			return Face;
		}
	};

	FFaceCache& Cache()
	{
		static FFaceCache* Instance = new FFaceCache();
		return *Instance;
	}

	float UnitsToPixels(FT_Face Face, double Units, float PixelSize)
	{
		return static_cast<float>(Units * PixelSize / Face->units_per_EM);
	}
} // namespace

FSlateFontMeasure& FSlateFontMeasure::Get()
{
	static FSlateFontMeasure Measure;
	return Measure;
}

float FSlateFontMeasure::GetPixelSize(const FSlateFontInfo& Font, float Scale)
{
	// Sizes are in points, 72 to the inch, on a screen of 96 pixels to the inch: 12 at scale 1 is
	// 16 pixels.
	return static_cast<float>(Font.Size) * Scale * 96.0f / 72.0f;
}

FT_FaceRec_* FSlateFontMeasure::FindFace(const FString& FontFile) const
{
	std::lock_guard<std::mutex> Lock(Cache().Mutex);
	return Cache().Find(FontFile.ToStdString(), nullptr);
}

bool FSlateFontMeasure::CanLoad(const FSlateFontInfo& Font, FString& Error) const
{
	std::lock_guard<std::mutex> Lock(Cache().Mutex);
	std::string Reason;
	if (!Cache().Find(Font.FontFile.ToStdString(), &Reason))
	{
		Error = FString(Reason);
		return false;
	}
	return true;
}

uint16 FSlateFontMeasure::GetMaxCharacterHeight(const FSlateFontInfo& Font, float Scale) const
{
	FT_Face Face = FindFace(Font.FontFile);
	if (!Face || Font.Size <= 0)
	{
		return 0;
	}
	const float Pixels = GetPixelSize(Font, Scale);
	// The descender is normally negative, so subtracting it adds its depth. Ascender 1900 and
	// descender -500 make 2400 units, which at 2048 units per em and 16 pixels is 18.75, rounded
	// up to 19 below.
	const float Height = UnitsToPixels(Face, static_cast<double>(Face->ascender) - Face->descender, Pixels);
	return static_cast<uint16>(std::min(65535.0f, std::ceil(Height)));
}

int16 FSlateFontMeasure::GetBaseline(const FSlateFontInfo& Font, float Scale) const
{
	FT_Face Face = FindFace(Font.FontFile);
	if (!Face || Font.Size <= 0)
	{
		return 0;
	}
	const float Descender = UnitsToPixels(Face, Face->descender, GetPixelSize(Font, Scale));
	// Rounds down, away from the baseline: -500 units in the same font give -3.9, stored as -4.
	return static_cast<int16>(std::max(-32768.0f, std::floor(Descender)));
}

void FSlateFontMeasure::GetUnderlineMetrics(const FSlateFontInfo& Font, float Scale, int16& OutPosition,
                                            int16& OutThickness) const
{
	OutPosition = 0;
	OutThickness = 0;
	FT_Face Face = FindFace(Font.FontFile);
	if (!Face || Font.Size <= 0)
	{
		return;
	}
	const float Pixels = GetPixelSize(Font, Scale);
	OutPosition = static_cast<int16>(std::lround(UnitsToPixels(Face, Face->underline_position, Pixels)));
	OutThickness = static_cast<int16>(std::lround(UnitsToPixels(Face, Face->underline_thickness, Pixels)));
}

std::vector<FSlateFontMeasure::FShapedGlyph> FSlateFontMeasure::ShapeText(const FString& Text,
                                                                          const FSlateFontInfo& Font,
                                                                          float Scale, float* OutWidth) const
{
	if (OutWidth)
	{
		*OutWidth = 0.0f;
	}
	std::vector<FShapedGlyph> Glyphs;
	// Must come before the lock below: FindFace locks the same mutex, which is not recursive, so
	// the other order would deadlock.
	FT_Face Face = FindFace(Font.FontFile);
	if (!Face || Font.Size <= 0)
	{
		return Glyphs;
	}
	const float Pixels = GetPixelSize(Font, Scale);
	// Advances are read unscaled, in font units, so no size is set on the shared face.
	std::lock_guard<std::mutex> Lock(Cache().Mutex);
	double Pen = 0.0;
	for (const uint32 CodePoint : Text.ToCodePoints())
	{
		FShapedGlyph Glyph;
		Glyph.GlyphIndex = FT_Get_Char_Index(Face, CodePoint);
		// X is the pen before this glyph's advance. At 2048 units per em and 16 pixels, advances
		// of 1024 and 512 put the glyphs at 0 and 8 and make the width 12.
		Glyph.X = UnitsToPixels(Face, Pen, Pixels);
		FT_Fixed Advance = 0;
		if (FT_Get_Advance(Face, Glyph.GlyphIndex, FT_LOAD_NO_SCALE, &Advance) == 0)
		{
			Pen += static_cast<double>(Advance);
		}
		Glyphs.push_back(Glyph);
	}
	if (OutWidth)
	{
		*OutWidth = UnitsToPixels(Face, Pen, Pixels);
	}
	return Glyphs;
}

FVector2D FSlateFontMeasure::Measure(const FString& Text, const FSlateFontInfo& Font, float Scale) const
{
	float Width = 0.0f;
	ShapeText(Text, Font, Scale, &Width);
	// Height comes from the font alone, so empty text has no width but a full line height.
	return {Width, static_cast<float>(GetMaxCharacterHeight(Font, Scale))};
}
