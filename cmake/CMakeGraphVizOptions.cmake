# What scripts/modules-graph draws: the project's own libraries and programs, without system libraries.
set(GRAPHVIZ_GRAPH_NAME "Trekwood modules")
set(GRAPHVIZ_EXTERNAL_LIBS OFF)
set(GRAPHVIZ_INTERFACE_LIBS OFF)
set(GRAPHVIZ_GENERATE_PER_TARGET OFF)
set(GRAPHVIZ_GENERATE_DEPENDERS OFF)
