#pragma once

// Several fields of every row as tuples, in the stored (sorted) order: one comparison shows a whole sort order.

#include <tuple>
#include <vector>

template <typename RowT, typename... FieldTs>
std::vector<std::tuple<FieldTs...>> Tuples(const std::vector<RowT>& Rows, FieldTs RowT::*... Fields)
{
	std::vector<std::tuple<FieldTs...>> Values;
	for (const RowT& Row : Rows)
	{
		Values.emplace_back(Row.*Fields...);
	}
	return Values;
}
