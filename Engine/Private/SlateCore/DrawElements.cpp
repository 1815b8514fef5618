/*
 * Returns a copy of the elements sorted by layer, where the stable sort keeps insertion order
 * within a layer.
 */
#include "SlateCore/DrawElements.h"

#include <algorithm>

std::vector<FSlateDrawElement> FSlateWindowElementList::GetElementsInLayerOrder() const
{
	std::vector<FSlateDrawElement> Sorted = Elements;
	std::stable_sort(Sorted.begin(), Sorted.end(),
	                 [](const FSlateDrawElement& A, const FSlateDrawElement& B) { return A.Layer < B.Layer; });
	return Sorted;
}
