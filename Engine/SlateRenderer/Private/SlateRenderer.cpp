/*
 * Draws recorded elements through cairo and moves images to and from PNG. RenderElements opens one
 * context and walks the elements in layer order: text goes through DrawText, and a box is filled
 * with its tint or with a tinted copy of its texture. The texture and font caches live for one
 * call, so elements that share a file share its load. cairo's pixels are premultiplied while
 * FRenderedImage's are straight, so pixels cross over in SurfaceToImage and ImageToSurface.
 * Failures return false with the reason in Error, and RenderElements and LoadPng then leave Out
 * untouched.
 */
#include "SlateRenderer.h"

#include "Misc/FileHelper.h"
#include "SlateCore/Fonts/FontMeasure.h"
#include "UMG/Texture2D.h"

#include <cairo-ft.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace
{
	// The wrappers here each own one cairo reference. A context takes references of its own on the
	// surfaces and patterns it uses, so the order in which the wrappers are destroyed does not
	// matter.
	struct FSurfaceDeleter
	{
		void operator()(cairo_surface_t* Surface) const { cairo_surface_destroy(Surface); }
	};
	struct FContextDeleter
	{
		void operator()(cairo_t* Context) const { cairo_destroy(Context); }
	};
	struct FPatternDeleter
	{
		void operator()(cairo_pattern_t* Pattern) const { cairo_pattern_destroy(Pattern); }
	};
	using FSurface = std::unique_ptr<cairo_surface_t, FSurfaceDeleter>;
	using FContext = std::unique_ptr<cairo_t, FContextDeleter>;
	using FPattern = std::unique_ptr<cairo_pattern_t, FPatternDeleter>;

	// With both sides at this limit the RGBA buffer takes 16384 x 16384 x 4 bytes, 1 GiB, and
	// cairo's surface as much again.
	constexpr int32 MaxSide = 16384;

	// cairo keeps premultiplied native-endian ARGB words; images here are straight RGBA bytes.
	void SurfaceToImage(cairo_surface_t* Surface, FRenderedImage& Image)
	{
		// cairo may hold drawing back; the flush finishes it before the pixels are read directly.
		cairo_surface_flush(Surface);
		const unsigned char* Data = cairo_image_surface_get_data(Surface);
		const int Stride = cairo_image_surface_get_stride(Surface);
		for (int32 Y = 0; Y < Image.Height; ++Y)
		{
			// Rows are stepped by cairo's stride, which can be wider than the pixels of a row.
			const uint32* Row = reinterpret_cast<const uint32*>(Data + static_cast<size_t>(Y) * Stride);
			for (int32 X = 0; X < Image.Width; ++X)
			{
				const uint32 Word = Row[X];
				const uint32 A = Word >> 24;
				uint8* Out = Image.Pixel(X, Y);
				for (int32 Channel = 0; Channel < 3; ++Channel)
				{
					const uint32 Premultiplied = (Word >> (16 - 8 * Channel)) & 0xFF;
					// Undoes the premultiplying, rounded to nearest: 64 at alpha 128 gives (64 *
					// 255 + 64) / 128 = 128. Alpha 0 has no colour left to recover and would
					// divide by zero, so it becomes black.
					Out[Channel] = A == 0 ? 0 : static_cast<uint8>(std::min<uint32>(255, (Premultiplied * 255 + A / 2) / A));
				}
				Out[3] = static_cast<uint8>(A);
			}
		}
	}

	FSurface ImageToSurface(const FRenderedImage& Image)
	{
		FSurface Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Image.Width, Image.Height));
		cairo_surface_flush(Surface.get());
		unsigned char* Data = cairo_image_surface_get_data(Surface.get());
		const int Stride = cairo_image_surface_get_stride(Surface.get());
		for (int32 Y = 0; Y < Image.Height; ++Y)
		{
			uint32* Row = reinterpret_cast<uint32*>(Data + static_cast<size_t>(Y) * Stride);
			for (int32 X = 0; X < Image.Width; ++X)
			{
				const uint8* In = Image.Pixel(X, Y);
				const uint32 A = In[3];
				// Rounded to nearest, 128 at alpha 128 gives (16384 + 127) / 255 = 64, which
				// SurfaceToImage turns back into 128. The result cannot exceed A, as premultiplied
				// pixels require.
				auto Premultiply = [A](uint32 C) { return (C * A + 127) / 255; };
				Row[X] = (A << 24) | (Premultiply(In[0]) << 16) | (Premultiply(In[1]) << 8) | Premultiply(In[2]);
			}
		}
		// The words were written without cairo's knowledge; this makes it drop anything it cached
		// from the surface.
		cairo_surface_mark_dirty(Surface.get());
		return Surface;
	}

	// The texture multiplied by the tint, premultiplied, ready to be a source.
	FSurface MakeTintedTexture(cairo_surface_t* Texture, const FLinearColor& Tint)
	{
		const int Width = cairo_image_surface_get_width(Texture);
		const int Height = cairo_image_surface_get_height(Texture);
		FSurface Tinted(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height));
		{
			// Any PNG format (RGB, grey, palette) becomes ARGB32 by painting it.
			FContext Context(cairo_create(Tinted.get()));
			cairo_set_source_surface(Context.get(), Texture, 0, 0);
			cairo_set_operator(Context.get(), CAIRO_OPERATOR_SOURCE);
			cairo_paint(Context.get());
		}
		cairo_surface_flush(Tinted.get());
		unsigned char* Data = cairo_image_surface_get_data(Tinted.get());
		const int Stride = cairo_image_surface_get_stride(Tinted.get());
		// The texture's colours already carry its own alpha, so they take the tint's colour and
		// alpha together. With a tint of R 0.5 and A 0.5, a red of 200 becomes 200 * 0.25 = 50 and
		// an alpha of 255 becomes 128.
		const double Factors[4] = {Tint.R * Tint.A, Tint.G * Tint.A, Tint.B * Tint.A, Tint.A};
		for (int Y = 0; Y < Height; ++Y)
		{
			uint32* Row = reinterpret_cast<uint32*>(Data + static_cast<size_t>(Y) * Stride);
			for (int X = 0; X < Width; ++X)
			{
				const uint32 Word = Row[X];
				auto Scale = [](uint32 C, double F)
				{ return static_cast<uint32>(std::lround(std::clamp(C * F, 0.0, 255.0))); };
				const uint32 A = Scale(Word >> 24, Factors[3]);
				// A tint channel above 1 could lift a colour past its alpha, which is no valid
				// premultiplied value. With R 2 and A 0.5, a red of 200 stays 200 while alpha 255
				// falls to 128, so 128 is stored.
				const uint32 R = std::min(A, Scale((Word >> 16) & 0xFF, Factors[0]));
				const uint32 G = std::min(A, Scale((Word >> 8) & 0xFF, Factors[1]));
				const uint32 B = std::min(A, Scale(Word & 0xFF, Factors[2]));
				Row[X] = (A << 24) | (R << 16) | (G << 8) | B;
			}
		}
		cairo_surface_mark_dirty(Tinted.get());
		return Tinted;
	}

	struct FFontFaceDeleter
	{
		void operator()(cairo_font_face_t* Face) const { cairo_font_face_destroy(Face); }
	};
	using FFontFace = std::unique_ptr<cairo_font_face_t, FFontFaceDeleter>;

	// Greys a colour by its luminance, as a disabled widget is drawn.
	FLinearColor Desaturate(const FLinearColor& Color)
	{
		// The weights add up to 1, so a grey keeps its brightness, while pure red becomes 0.3.
		// Alpha drops to 45 percent as well, which fades the element.
		const float Grey = 0.3f * Color.R + 0.59f * Color.G + 0.11f * Color.B;
		return FLinearColor(Grey, Grey, Grey, Color.A * 0.45f);
	}

	// One line of text in its font, unhinted, at the places the font measure gives, so what is drawn is what was
	// measured.
	bool DrawText(cairo_t* Cr, const FSlateWindowElementList::FTextLine& Element, const FLinearColor& Tint,
	              std::map<std::string, FFontFace>& Faces, FString& Error)
	{
		FSlateFontMeasure& Measure = FSlateFontMeasure::Get();
		// Checked before the face is fetched, so that a font that cannot load ends here with its
		// reason in Error.
		if (!Measure.CanLoad(Element.Font, Error))
		{
			return false;
		}
		const std::string Path = Element.Font.FontFile.ToStdString();
		auto It = Faces.find(Path);
		if (It == Faces.end())
		{
			// The cairo face only borrows the FreeType face, which has to stay loaded as long as
			// Faces keeps the wrapper.
			FFontFace Face(cairo_ft_font_face_create_for_ft_face(Measure.FindFace(Element.Font.FontFile),
			                                                     FT_LOAD_NO_HINTING));
			It = Faces.emplace(Path, std::move(Face)).first;
		}
		// cairo places a glyph by its origin on the baseline, with Y growing downwards, so the
		// whole line shares this Y. A height of 20 and a baseline of -5 would put it 15 below the
		// top.
		const float Baseline = static_cast<float>(Measure.GetMaxCharacterHeight(Element.Font)) +
		                       static_cast<float>(Measure.GetBaseline(Element.Font));
		std::vector<cairo_glyph_t> Glyphs;
		for (const FSlateFontMeasure::FShapedGlyph& Shaped : Measure.ShapeText(Element.Text, Element.Font))
		{
			Glyphs.push_back(cairo_glyph_t{Shaped.GlyphIndex, Shaped.X, Baseline});
		}
		cairo_font_options_t* Options = cairo_font_options_create();
		cairo_font_options_set_hint_style(Options, CAIRO_HINT_STYLE_NONE);
		cairo_font_options_set_hint_metrics(Options, CAIRO_HINT_METRICS_OFF);
		cairo_font_options_set_antialias(Options, CAIRO_ANTIALIAS_GRAY);
		cairo_set_font_options(Cr, Options);
		// cairo_set_font_options has copied the options, so they can go at once.
		cairo_font_options_destroy(Options);
		cairo_set_font_face(Cr, It->second.get());
		cairo_set_font_size(Cr, FSlateFontMeasure::GetPixelSize(Element.Font));
		// cairo expects straight colour here and premultiplies it itself, unlike the texture path,
		// where MakeTintedTexture has to do it.
		cairo_set_source_rgba(Cr, std::clamp(Tint.R, 0.0f, 1.0f), std::clamp(Tint.G, 0.0f, 1.0f),
		                      std::clamp(Tint.B, 0.0f, 1.0f), std::clamp(Tint.A, 0.0f, 1.0f));
		cairo_show_glyphs(Cr, Glyphs.data(), static_cast<int>(Glyphs.size()));
		return true;
	}

	// Decoded textures by source path. The cache owns the surfaces, so callers must not destroy
	// them; a pointer from Find stays good while the cache lives, because map entries do not move
	// when others are added.
	class FTextureCache
	{
	public:
		// The texture's pixels, or null with the reason in Error.
		cairo_surface_t* Find(const UTexture2D& Texture, FString& Error)
		{
			const std::string Path = Texture.GetSourcePath().ToStdString();
			auto It = Surfaces.find(Path);
			if (It != Surfaces.end())
			{
				return It->second.get();
			}
			FSurface Surface(cairo_image_surface_create_from_png(Path.c_str()));
			// A failed read yields an error surface rather than null, so the status has to be
			// tested. Such a surface is not cached.
			if (cairo_surface_status(Surface.get()) != CAIRO_STATUS_SUCCESS)
			{
				Error = FString::Printf("cannot read the texture %s: %s", Path.c_str(),
				                        cairo_status_to_string(cairo_surface_status(Surface.get())));
				return nullptr;
			}
			return Surfaces.emplace(Path, std::move(Surface)).first->second.get();
		}

	private:
		std::map<std::string, FSurface> Surfaces;
	};
} // namespace

// X and Y must lie inside the image, since Pixel does not check them. Bytes 255, 128, 0, 255 read
// as "#FF8000FF".
FString FRenderedImage::PixelHex(int32 X, int32 Y) const
{
	const uint8* P = Pixel(X, Y);
	return FString::Printf("#%02X%02X%02X%02X", P[0], P[1], P[2], P[3]);
}

bool RenderElements(const FSlateWindowElementList& Elements, FIntPoint Size, FRenderedImage& Out, FString& Error)
{
	if (Size.X <= 0 || Size.Y <= 0 || Size.X > MaxSide || Size.Y > MaxSide)
	{
		Error = FString::Printf("an image is 1 to %d pixels a side, not %dx%d", MaxSide, Size.X, Size.Y);
		return false;
	}
	FSurface Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Size.X, Size.Y));
	FContext Context(cairo_create(Surface.get()));
	cairo_t* Cr = Context.get();
	FTextureCache Textures;
	std::map<std::string, FFontFace> FontFaces;
	for (const FSlateDrawElement& Element : Elements.GetElementsInLayerOrder())
	{
		const FSlateRenderTransform& T = Element.Geometry.RenderTransform;
		const bool bText = Element.ElementType == ESlateDrawElementType::Text;
		// A matrix without an inverse would put the context in an error state that stops all later
		// drawing, so such elements must not reach cairo_transform. Text is exempt from the size
		// test because it is drawn from its glyphs and not from LocalSize.
		if (T.Matrix.Determinant() == 0.0f ||
		    (!bText && (Element.Geometry.LocalSize.X <= 0.0f || Element.Geometry.LocalSize.Y <= 0.0f)))
		{
			continue; // covers no pixels
		}
		// cairo_transform multiplies onto the current matrix, so without a save and restore around
		// each element the transforms would pile up. The restore also resets the operator, source
		// and font.
		cairo_save(Cr);
		cairo_matrix_t Matrix;
		// cairo's order is xx, yx, xy, yy, so a point maps to x' = M00 * x + M10 * y +
		// Translation.X.
		cairo_matrix_init(&Matrix, T.Matrix.M00, T.Matrix.M01, T.Matrix.M10, T.Matrix.M11, T.Translation.X,
		                  T.Translation.Y);
		cairo_transform(Cr, &Matrix);
		cairo_set_operator(Cr, HasDrawEffect(Element.Effect, ESlateDrawEffect::NoBlending) ? CAIRO_OPERATOR_SOURCE
		                                                                                    : CAIRO_OPERATOR_OVER);
		FLinearColor Tint = Element.Tint;
		if (HasDrawEffect(Element.Effect, ESlateDrawEffect::PreMultipliedAlpha) && Tint.A > 0.0f)
		{
			// Both fills below multiply by alpha, so a tint that already contains it is made
			// straight first: (0.25, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5). This must come before
			// Desaturate, which changes the alpha to divide by.
			Tint = FLinearColor(Tint.R / Tint.A, Tint.G / Tint.A, Tint.B / Tint.A, Tint.A);
		}
		if (HasDrawEffect(Element.Effect, ESlateDrawEffect::DisabledEffect))
		{
			Tint = Desaturate(Tint);
		}
		if (bText)
		{
			const bool bDrawn = DrawText(Cr, Elements.GetText(Element), Tint, FontFaces, Error);
			cairo_restore(Cr);
			if (!bDrawn)
			{
				return false;
			}
			continue;
		}
		const FVector2D& LocalSize = Element.Geometry.LocalSize;
		cairo_rectangle(Cr, 0, 0, LocalSize.X, LocalSize.Y);
		// Null when the brush has no resource or one of another type; the box then gets the plain
		// tint.
		const auto* Texture = dynamic_cast<const UTexture2D*>(Elements.GetBrush(Element).GetResourceObject());
		FSurface Tinted;
		FPattern Pattern;
		if (Texture)
		{
			cairo_surface_t* Pixels = Textures.Find(*Texture, Error);
			if (!Pixels)
			{
				cairo_restore(Cr);
				return false;
			}
			Tinted = MakeTintedTexture(Pixels, Tint);
			Pattern.reset(cairo_pattern_create_for_surface(Tinted.get()));
			cairo_matrix_t ToTexture;
			// A pattern matrix maps from local space to the texture, not the other way round. A
			// texture 64 pixels wide on a box 32 wide gives a scale of 2, so local x 16 samples
			// pixel 32. LocalSize cannot be zero here, as such boxes were skipped.
			cairo_matrix_init_scale(&ToTexture, cairo_image_surface_get_width(Pixels) / LocalSize.X,
			                        cairo_image_surface_get_height(Pixels) / LocalSize.Y);
			cairo_pattern_set_matrix(Pattern.get(), &ToTexture);
			// Samples past the border repeat the edge pixels; otherwise a stretched texture would
			// fade to transparent at its edges.
			cairo_pattern_set_extend(Pattern.get(), CAIRO_EXTEND_PAD);
			cairo_set_source(Cr, Pattern.get());
		}
		else
		{
			cairo_set_source_rgba(Cr, std::clamp(Tint.R, 0.0f, 1.0f), std::clamp(Tint.G, 0.0f, 1.0f),
			                      std::clamp(Tint.B, 0.0f, 1.0f), std::clamp(Tint.A, 0.0f, 1.0f));
		}
		cairo_fill(Cr);
		cairo_restore(Cr);
	}
	// cairo errors stick to the context, so one test after the loop covers the drawing of all
	// elements.
	if (cairo_status(Cr) != CAIRO_STATUS_SUCCESS)
	{
		Error = FString::Printf("drawing failed: %s", cairo_status_to_string(cairo_status(Cr)));
		return false;
	}
	FRenderedImage Image(Size.X, Size.Y);
	SurfaceToImage(Surface.get(), Image);
	Out = std::move(Image);
	return true;
}

bool EncodePng(const FRenderedImage& Image, std::string& Out, FString& Error)
{
	FSurface Surface = ImageToSurface(Image);
	// The callback below appends one chunk at a time, so old content has to go first. After a
	// failure Out may hold part of a PNG.
	Out.clear();
	const cairo_status_t Status = cairo_surface_write_to_png_stream(
	    Surface.get(),
	    [](void* Closure, const unsigned char* Data, unsigned int Length)
	    {
		    static_cast<std::string*>(Closure)->append(reinterpret_cast<const char*>(Data), Length);
		    return CAIRO_STATUS_SUCCESS;
	    },
	    &Out);
	if (Status != CAIRO_STATUS_SUCCESS)
	{
		Error = FString::Printf("cannot encode the PNG: %s", cairo_status_to_string(Status));
		return false;
	}
	return true;
}

bool SavePng(const FRenderedImage& Image, const FString& Path, FString& Error)
{
	std::string Bytes;
	// The PNG is complete in memory before the file is touched, so an encoding failure writes
	// nothing.
	return EncodePng(Image, Bytes, Error) && FFileHelper::SaveBytesToFile(Bytes.data(), Bytes.size(), Path, &Error);
}

bool LoadPng(const FString& Path, FRenderedImage& Out, FString& Error)
{
	FSurface Loaded(cairo_image_surface_create_from_png(*Path));
	if (cairo_surface_status(Loaded.get()) != CAIRO_STATUS_SUCCESS)
	{
		Error = FString::Printf("cannot read %s: %s", *Path, cairo_status_to_string(cairo_surface_status(Loaded.get())));
		return false;
	}
	const int Width = cairo_image_surface_get_width(Loaded.get());
	const int Height = cairo_image_surface_get_height(Loaded.get());
	// The file may load in another pixel format, while SurfaceToImage reads 32-bit ARGB words, so
	// it is repainted into that format. The SOURCE operator copies alpha along with colour.
	FSurface Argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height));
	{
		FContext Context(cairo_create(Argb.get()));
		cairo_set_source_surface(Context.get(), Loaded.get(), 0, 0);
		cairo_set_operator(Context.get(), CAIRO_OPERATOR_SOURCE);
		cairo_paint(Context.get());
	}
	FRenderedImage Image(Width, Height);
	SurfaceToImage(Argb.get(), Image);
	Out = std::move(Image);
	return true;
}

// Lists what was recorded, not what gets drawn: elements RenderElements would skip still have a
// line, and the tint is shown before draw effects change it.
FString DescribeElements(const FSlateWindowElementList& Elements)
{
	FString Text;
	for (const FSlateDrawElement& Element : Elements.GetElementsInLayerOrder())
	{
		const FPaintGeometry& G = Element.Geometry;
		if (Element.ElementType == ESlateDrawElementType::Text)
		{
			const FSlateWindowElementList::FTextLine& Line = Elements.GetText(Element);
			Text += FString::Printf("text layer %d at (%g, %g) scale %g tint %s font %d \"%s\"\n", Element.Layer,
			                        G.RenderTransform.Translation.X, G.RenderTransform.Translation.Y, G.DrawScale,
			                        *Element.Tint.ToHex(), Line.Font.Size, *Line.Text);
			continue;
		}
		const auto* Texture = dynamic_cast<const UTexture2D*>(Elements.GetBrush(Element).GetResourceObject());
		Text += FString::Printf("box layer %d at (%g, %g) size %g x %g scale %g tint %s%s%s\n", Element.Layer,
		                        G.RenderTransform.Translation.X, G.RenderTransform.Translation.Y, G.LocalSize.X,
		                        G.LocalSize.Y, G.DrawScale, *Element.Tint.ToHex(), Texture ? " texture " : "",
		                        Texture ? *Texture->GetSourcePath() : "");
	}
	return Text;
}
