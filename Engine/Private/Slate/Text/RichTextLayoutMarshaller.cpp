/*
 * Turns marked-up text into styled runs in a text layout and back again, and holds the text block
 * widget that shows the result. SetText has the parser split the source into lines and runs, then
 * lets the first matching decorator, or else a named or default style, build each run. GetText
 * goes the other way, handing run names, attributes and text to the writer. Two sets of positions
 * meet here: parser ranges refer to the whole processed text, while run ranges refer to the model
 * text of their own line. SRichTextBlock caches one layout and rebuilds it when its text, style or
 * marshaller changes.
 */
#include "Slate/Text/RichTextLayoutMarshaller.h"

#include "Slate/Text/RichTextBlock.h"
#include "SlateCore/Fonts/FontMeasure.h"

namespace
{
	// The run's name and its attributes' values read from the processed text.
	FRunInfo MakeRunInfo(const FTextRunParseResults& Run, const FString& ProcessedString)
	{
		FRunInfo Info(Run.Name);
		for (const auto& [Name, Range] : Run.MetaData)
		{
			// The ranges point into the processed text, where escapes are already replaced, so the
			// stored values are plain text.
			Info.MetaData[Name] = ProcessedString.Mid(Range.BeginIndex, Range.Len());
		}
		return Info;
	}

	// Appends the run's shown text (its content) to the model line; its range there.
	FTextRange AppendShownText(const FTextRunParseResults& Run, const FString& ProcessedString, FString& ModelText)
	{
		const FTextRange& Shown = Run.ContentRange;
		// The start must be taken before the append. If the line already holds the 6 characters of
		// "Hello ", adding "world" gives the range 6 to 11.
		const int32 Begin = ModelText.Len();
		ModelText += ProcessedString.Mid(Shown.BeginIndex, Shown.Len());
		return FTextRange(Begin, ModelText.Len());
	}
} // namespace

// The result points into TextStyles and isn't a copy; null means that no style has this name.
const FTextBlockStyle* FSlateStyleSet::FindTextStyle(const FName& StyleName) const
{
	auto It = TextStyles.find(StyleName);
	return It == TextStyles.end() ? nullptr : &It->second;
}

bool FTagTextDecorator::Supports(const FTextRunParseResults& RunParseResult, const FString&) const
{
	// The empty-name check keeps plain text away from the decorator, even if TagName is empty. Tag
	// names match regardless of case.
	return !RunParseResult.Name.IsEmpty() && RunParseResult.Name.Equals(TagName, ESearchCase::IgnoreCase);
}

std::shared_ptr<ISlateRun> FTagTextDecorator::Create(const FTextRunParseResults& RunParseResult,
                                                     const FString& OriginalText,
                                                     const std::shared_ptr<FString>& InOutModelText,
                                                     const ISlateStyle*)
{
	// Only the content goes into the model text. The tags are left out, but their name and
	// attributes live on in the run info, from which GetText can write them again.
	const FTextRange Range = AppendShownText(RunParseResult, OriginalText, *InOutModelText);
	return FSlateTextRun::Create(MakeRunInfo(RunParseResult, OriginalText), Range,
	                             StyleFor(RunParseResult, OriginalText));
}

// A null parser or writer is replaced by the shared default instance. DecoratorStyleSet is held as
// a raw pointer, so the style set must outlive this marshaller.
FRichTextLayoutMarshaller::FRichTextLayoutMarshaller(std::shared_ptr<IRichTextMarkupParser> InParser,
                                                     std::shared_ptr<IRichTextMarkupWriter> InWriter,
                                                     TArray<std::shared_ptr<ITextDecorator>> InDecorators,
                                                     const ISlateStyle* InDecoratorStyleSet)
    : Parser(InParser ? std::move(InParser) : FDefaultRichTextMarkupParser::GetStaticInstance())
    , Writer(InWriter ? std::move(InWriter) : FDefaultRichTextMarkupWriter::GetStaticInstance())
    , Decorators(std::move(InDecorators))
    , DecoratorStyleSet(InDecoratorStyleSet)
{
}

std::shared_ptr<FRichTextLayoutMarshaller> FRichTextLayoutMarshaller::Create(
    std::shared_ptr<IRichTextMarkupParser> Parser, std::shared_ptr<IRichTextMarkupWriter> Writer,
    TArray<std::shared_ptr<ITextDecorator>> Decorators, const ISlateStyle* DecoratorStyleSet)
{
	return std::make_shared<FRichTextLayoutMarshaller>(std::move(Parser), std::move(Writer), std::move(Decorators),
	                                                   DecoratorStyleSet);
}

std::shared_ptr<ITextDecorator> FRichTextLayoutMarshaller::TryGetDecorator(const FString& Line,
                                                                           const FTextRunParseResults& Run) const
{
	// The first decorator that supports the run wins, so the order of the array decides between
	// overlapping ones. Null entries are skipped.
	for (const std::shared_ptr<ITextDecorator>& Decorator : Decorators)
	{
		if (Decorator && Decorator->Supports(Run, Line))
		{
			return Decorator;
		}
	}
	return nullptr;
}

void FRichTextLayoutMarshaller::AppendRunsForText(int32, const FTextRunParseResults& RunParseResult,
                                                  const FString& ProcessedString,
                                                  const FTextBlockStyle& InDefaultTextStyle,
                                                  const std::shared_ptr<FString>& InOutModelText, FTextLayout&,
                                                  TArray<std::shared_ptr<ISlateRun>>& Runs,
                                                  TArray<FTextLineHighlight>&)
{
	if (const std::shared_ptr<ITextDecorator> Decorator = TryGetDecorator(ProcessedString, RunParseResult))
	{
		if (std::shared_ptr<ISlateRun> Run =
		        Decorator->Create(RunParseResult, ProcessedString, InOutModelText, DecoratorStyleSet))
		{
			Runs.push_back(std::move(Run));
		}
		// A decorator that claims a run has the last word: if it creates nothing, the run is
		// dropped and doesn't fall back to a style. It may have appended to the model text
		// already, and a fallback would append the content a second time.
		return;
	}
	const FTextBlockStyle* Style = nullptr;
	if (!RunParseResult.Name.IsEmpty() && DecoratorStyleSet)
	{
		// A tag without a decorator can still name a style directly. If the set lacks that name,
		// Style stays null and the default style is used.
		Style = DecoratorStyleSet->FindTextStyle(FName(RunParseResult.Name));
	}
	const FTextRange Range = AppendShownText(RunParseResult, ProcessedString, *InOutModelText);
	Runs.push_back(FSlateTextRun::Create(MakeRunInfo(RunParseResult, ProcessedString), Range,
	                                     Style ? *Style : InDefaultTextStyle));
}

void FRichTextLayoutMarshaller::SetText(const FString& SourceString, FTextLayout& TargetTextLayout)
{
	TArray<FTextLineParseResults> Lines;
	FString Processed;
	Parser->Process(Lines, SourceString, Processed);
	TargetTextLayout.ClearLines();
	TargetTextLayout.SetDefaultTextStyle(DefaultTextStyle);
	for (size_t LineIndex = 0; LineIndex < Lines.size(); ++LineIndex)
	{
		// Each line gets its own string, so run ranges start again from 0 on every line, whatever
		// the line's place in the processed text.
		auto ModelText = std::make_shared<FString>();
		TArray<std::shared_ptr<ISlateRun>> Runs;
		TArray<FTextLineHighlight> Highlights;
		for (const FTextRunParseResults& Run : Lines[LineIndex].Runs)
		{
			AppendRunsForText(static_cast<int32>(LineIndex), Run, Processed, DefaultTextStyle, ModelText,
			                  TargetTextLayout, Runs, Highlights);
		}
		TargetTextLayout.AddLine(ModelText, std::move(Runs));
		TargetTextLayout.AddLineHighlights(Highlights);
	}
}

void FRichTextLayoutMarshaller::GetText(FString& TargetString, const FTextLayout& SourceTextLayout) const
{
	TArray<IRichTextMarkupWriter::FRichTextLine> Lines;
	for (const FTextLayout::FLineModel& Model : SourceTextLayout.GetLineModels())
	{
		IRichTextMarkupWriter::FRichTextLine Line;
		for (const std::shared_ptr<ISlateRun>& Run : Model.Runs)
		{
			const FTextRange Range = Run->GetTextRange();
			// The run's range is cut from the text of its own line, matching how AppendShownText
			// recorded it.
			Line.Runs.push_back({Run->GetRunInfo(), Model.Text->Mid(Range.BeginIndex, Range.Len())});
		}
		Lines.push_back(std::move(Line));
	}
	// The default writer appends to its output, so old text has to be cleared first.
	TargetString.Empty();
	Writer->Write(Lines, TargetString);
}

SRichTextBlock::SRichTextBlock()
    : SLeafWidget(FName("SRichTextBlock"))
{
	// Pointer events pass through the text to whatever lies behind it.
	SetVisibility(EVisibility::SelfHitTestInvisible);
}

void SRichTextBlock::SetTextStyle(const FTextBlockStyle& InStyle)
{
	TextStyle = InStyle;
	bLayoutDirty = true;
}

void SRichTextBlock::SetMarshaller(std::shared_ptr<FRichTextLayoutMarshaller> InMarshaller)
{
	Marshaller = std::move(InMarshaller);
	bLayoutDirty = true;
}

const FTextLayout& SRichTextBlock::GetTextLayout(float Scale) const
{
	// The text is fetched on every call and compared with what was last laid out, so a change is
	// noticed even when nothing has set bLayoutDirty.
	const FString Source = GetText().ToString();
	if (bLayoutDirty || !Source.Equals(LaidOutText))
	{
		// With no marshaller set, a temporary one with the default parser and writer, and no
		// decorators, does the work.
		const std::shared_ptr<FRichTextLayoutMarshaller> Used =
		    Marshaller ? Marshaller : FRichTextLayoutMarshaller::Create(nullptr, nullptr, {}, nullptr);
		// This overwrites the marshaller's default style just before use, so a marshaller shared
		// by several blocks lays out each one in that block's own style.
		Used->SetDefaultTextStyle(TextStyle);
		Used->SetText(Source, Layout);
		LaidOutText = Source;
		bLayoutDirty = false;
	}
	// The scale is set on every call, outside the rebuild. Callers share this one layout, so a
	// returned reference takes on the scale of the latest call.
	Layout.SetScale(Scale);
	return Layout;
}

FVector2D SRichTextBlock::ComputeDesiredSize(float) const
{
	// Measuring at scale 1 gives a size in local units, while OnPaint uses the scale of the
	// geometry.
	return GetTextLayout(1.0f).GetSize();
}

int32 SRichTextBlock::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                              FSlateWindowElementList& OutDrawElements, int32 LayerId,
                              const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	return GetTextLayout(AllottedGeometry.Scale)
	    .Paint(Args, AllottedGeometry, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled && IsEnabled());
}
