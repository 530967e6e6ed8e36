#!/usr/bin/env python3
"""Fails on an include circle inside a folder of the server's code.

A header and its source are one module (db/RowAccess.h and db/RowAccess.cpp
are the module db/RowAccess). A module depends on another of the same folder
when one of its files includes the other's header. Circles across folders
cannot arise between layers (the build refuses an include of a higher layer)
and are not looked at here.

A circle inside a folder is allowed only between an owner and a child that it
owns and that needs to name its owner back; those pairs are listed below.
Any other circle is reported with its modules, and the exit status is 1.

    python3 tools/include_cycles.py          check the tree
    python3 tools/include_cycles.py --list   print every circle, allowed or not
"""
import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LAYERS = ["platform", "msg", "net", "records", "db", "business", "service", "shell"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)

# Owner/child pairs that may include each other: (owner, child), module paths
# without extension. Each needs a reason.
ALLOWED_PAIRS = {
    # The application owns its main window; the window runs the
    # administrator's commands against the application that owns it.
    ("shell/ServerApp", "shell/MainFrame"),
    # The network layer's connection core, being split into a connection
    # thread, a pass scheduler and reply wakers; the split removes these.
    ("net/ServerEngine", "net/ServerSocket"),
    ("net/ServerEngine", "net/ServerThread"),
    ("net/ServerSocket", "net/ServerThread"),
}


def module_of(path: Path) -> str:
    return path.relative_to(ROOT).with_suffix("").as_posix()


def collect_graph():
    """Module -> set of modules of the same folder that it includes."""
    graph = {}
    for layer in LAYERS:
        for path in sorted((ROOT / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            module = module_of(path)
            folder = module.rsplit("/", 1)[0]
            edges = graph.setdefault(module, set())
            for target in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
                included = Path(target).with_suffix("").as_posix()
                if included != module and included.rsplit("/", 1)[0] == folder:
                    edges.add(included)
    return graph


def strongly_connected(graph):
    """Tarjan's algorithm, iterative; returns the components of two or more modules."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = 0
    for start in graph:
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in graph:
                    continue
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    components.append(sorted(component))
    return sorted(components)


def allowed(component, graph):
    """A circle is allowed when it is made of listed pairs only: without their
    edges its modules include each other in no circle."""
    members = set(component)

    def listed(a, b):
        return (a, b) in ALLOWED_PAIRS or (b, a) in ALLOWED_PAIRS

    rest = {m: {t for t in graph[m] & members if not listed(m, t)} for m in component}
    return not strongly_connected(rest)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", action="store_true", help="print every circle, allowed or not")
    args = parser.parse_args()
    graph = collect_graph()
    failed = False
    for component in strongly_connected(graph):
        ok = allowed(component, graph)
        if args.list or not ok:
            print(("allowed: " if ok else "include circle: ") + " ".join(component))
        failed |= not ok
    if failed:
        sys.stdout.flush()
        print("Break the circle (an unused include, a member defined in another module's file,"
              " a child reaching up through its owner), or list a real owner/child pair in"
              " tools/include_cycles.py.", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
