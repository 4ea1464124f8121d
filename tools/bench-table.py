#!/usr/bin/env python3
"""Prints the results of several benchmark runs, given as the JSON files that they wrote, as one table."""
import json
import sys

rows = []
for path in sys.argv[1:]:
    with open(path) as file:
        for run in json.load(file)["benchmarks"]:
            name = run["name"].split("/")[0]
            figures = {key: value for key, value in run.items() if isinstance(value, (int, float)) and key not in (
                "family_index", "per_family_instance_index", "repetitions", "repetition_index", "threads",
                "iterations", "cpu_time")}
            figures[f"time_{run['time_unit']}"] = figures.pop("real_time")
            rows += [(name, key, value) for key, value in figures.items()]
            if run.get("label"):
                rows.append((name, "label", run["label"]))

width = max(len(name) for name, _, _ in rows)
key_width = max(len(key) for _, key, _ in rows)
for name, key, value in rows:
    shown = f"{value:,.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)
    print(f"{name:<{width}}  {key:<{key_width}}  {shown}")
