# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a C++ source that holds each resource file as a string, so the
# dialog templates, menu and strings travel inside the binary.
# Inputs: OUTPUT (the .cpp to write), RESOURCE_ROOT, FILES (|-separated,
# relative to RESOURCE_ROOT).
string(REPLACE "|" ";" FILES "${FILES}")
set(body "// Generated from resources/ at build time; do not edit.\n")
string(APPEND body "#include \"ui/embedded_resources.h\"\n\nnamespace ombrel::ui::embedded {\n\n")
string(APPEND body "const Resource kResources[] = {\n")
foreach(file IN LISTS FILES)
  file(READ "${RESOURCE_ROOT}/${file}" content)
  string(APPEND body "    {\"${file}\", R\"ombrel_resource(${content})ombrel_resource\"},\n")
endforeach()
string(APPEND body "};\n\nconst std::size_t kResourceCount = sizeof(kResources) / sizeof(kResources[0]);\n\n}  // namespace ombrel::ui::embedded\n")
file(WRITE "${OUTPUT}.tmp" "${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
