"""Writes the asset fuzzer's dictionary: every field and enumerator name of the schema, quoted as JSON keys and
values, and the sample content's reference paths."""
import pathlib
import re
import sys

schema = pathlib.Path(sys.argv[1]).read_text()
tokens = set(re.findall(r"\bF\([^,]+,\s*(\w+),", schema)) | set(re.findall(r"\bE\((\w+),", schema))
tokens |= {"Time", "Value", "InterpMode", "ArriveTangent", "LeaveTangent", "Keys", "DefaultValue", "Linear",
           "Constant", "Cubic"}
paths = sorted(p.relative_to(pathlib.Path(sys.argv[2])).as_posix() for p in pathlib.Path(sys.argv[2]).rglob("*")
               if p.is_file() and p.parent.name in ("UIParticles", "Textures"))
with open(sys.argv[3], "w") as out:
    for token in sorted(tokens) + paths:
        out.write('"\\"%s\\""\n' % token)
