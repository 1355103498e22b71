#!/usr/bin/env python3
"""Finwater's releases: one version, named in CMakeLists.txt, shown in every other place.

  release.py check SOURCE_DIR [--recording FILE]
      every place that shows the version agrees with CMakeLists.txt: the Debian changelog's
      newest entry (VERSION-N), the metainfo's newest <release> and NEWS.md's newest
      section (the same date in all three, the same notes in NEWS and the metainfo), and
      the "program" line of a recording the build made
  release.py bump SOURCE_DIR VERSION
      moves the version to VERSION: NEWS.md's "Unreleased" notes become VERSION's section,
      and the changelog entry and the metainfo release are written from them
  release.py release SOURCE_DIR VERSION -- SUITE_COMMAND...
      refuses a tree with changes or no notes, runs the suite, bumps, commits and tags vVERSION

The game's own "Version 1.3" text is the game's, not the release's: it never moves.
"""
import datetime
import email.utils
import html
import re
import subprocess
import sys
from pathlib import Path

VERSION = re.compile(r"^\d+\.\d+\.\d+$")
PROJECT_LINE = re.compile(r"^(project\(finwater VERSION )([0-9.]+)", re.M)
CHANGELOG_TOP = re.compile(r"^finwater \(([^)]+)\) ")
CHANGELOG_TRAILER = re.compile(r"^ -- (.+?)  (.+)$", re.M)
NEWS_RELEASE = re.compile(r"^## (\d+\.\d+\.\d+) \((\d{4}-\d{2}-\d{2})\)$", re.M)
METAINFO_RELEASE = re.compile(
    r'<release version="([^"]+)" date="([^"]+)">(.*?)</release>', re.S)
UNRELEASED = "## Unreleased\n"


class Refused(Exception):
    pass


def read(src, name):
    return (src / name).read_text(encoding="utf-8")


def project_version(src):
    found = PROJECT_LINE.search(read(src, "CMakeLists.txt"))
    if not found:
        raise Refused("CMakeLists.txt names no project(finwater VERSION ...)")
    return found.group(2)


def version_key(version):
    return tuple(int(part) for part in version.split("."))


def news_items(lines):
    """The notes of one NEWS section: "- " starts an item, an indented line continues it."""
    items = []
    for line in lines:
        if line.startswith("- "):
            items.append(line[2:].strip())
        elif line.startswith("  ") and items:
            items[-1] += " " + line.strip()
        elif line.strip():
            raise Refused(f"NEWS.md: a line that is no note: {line!r}")
    return items


def news_sections(text):
    """[(heading, notes)] of NEWS.md in order, the "Unreleased" list first."""
    sections = []
    for block in re.split(r"^(?=## )", text, flags=re.M)[1:]:
        heading, _, body = block.partition("\n")
        sections.append((heading[3:], news_items(body.splitlines())))
    if not sections or sections[0][0] != "Unreleased":
        raise Refused('NEWS.md does not start with a "## Unreleased" section')
    return sections


def metainfo_notes(description):
    return [" ".join(html.unescape(re.sub(r"<[^>]+>", "", item)).split())
            for item in re.findall(r"<li>(.*?)</li>", description, re.S)]


def changelog_top(src):
    text = read(src, "debian/changelog")
    top = CHANGELOG_TOP.match(text)
    trailer = CHANGELOG_TRAILER.search(text)
    if not top or not trailer:
        raise Refused("debian/changelog has no entry at its top")
    date = email.utils.parsedate_to_datetime(trailer.group(2))
    return top.group(1), trailer.group(1), date.astimezone(datetime.timezone.utc).date()


def check(src, recording=None):
    """The list of disagreements with CMakeLists.txt's version; empty when all agree."""
    version = project_version(src)
    problems = []
    debian, _, debian_date = changelog_top(src)
    if debian.rpartition("-")[0] != version:
        problems.append(f"debian/changelog's newest entry is {debian}, not {version}-N")
    sections = news_sections(read(src, "NEWS.md"))
    newest = NEWS_RELEASE.match("## " + sections[1][0]) if len(sections) > 1 else None
    if not newest or newest.group(1) != version:
        problems.append(f"NEWS.md's newest release is not {version}")
    elif newest.group(2) != debian_date.isoformat():
        problems.append(f"NEWS.md dates {version} {newest.group(2)}, the changelog "
                        f"{debian_date.isoformat()}")
    releases = METAINFO_RELEASE.findall(read(src, "packaging/org.finwater.finwater.metainfo.xml"))
    if not releases or releases[0][0] != version:
        problems.append(f"the metainfo's newest release is not {version}")
    else:
        if releases[0][1] != debian_date.isoformat():
            problems.append(f"the metainfo dates {version} {releases[0][1]}, the changelog "
                            f"{debian_date.isoformat()}")
        if newest and metainfo_notes(releases[0][2]) != sections[1][1]:
            problems.append(f"the metainfo's notes for {version} are not NEWS.md's")
    if recording is not None:
        header = Path(recording).read_text(encoding="latin-1").splitlines()[:2]
        if len(header) < 2 or header[1] != f"program finwater {version}":
            problems.append(f"the recording names {header[1:]!r}, not finwater {version}")
    return problems


def xml_notes(notes):
    items = "".join(f"          <li>{html.escape(note, quote=False)}</li>\n" for note in notes)
    return f"      <description>\n        <ul>\n{items}        </ul>\n      </description>\n"


def unreleased_notes(src, version):
    """The notes the release of VERSION will carry; refused when there is none to make."""
    current = project_version(src)
    if not VERSION.match(version):
        raise Refused(f"{version} is not a version of three numbers (1.3.2)")
    if version_key(version) <= version_key(current):
        raise Refused(f"{version} does not come after {current}")
    notes = news_sections(read(src, "NEWS.md"))[0][1]
    if not notes:
        raise Refused('NEWS.md has no notes under "## Unreleased": say what changed first')
    return notes


def bump(src, version, now):
    notes = unreleased_notes(src, version)
    news = read(src, "NEWS.md")
    day = now.date().isoformat()

    cmake = PROJECT_LINE.sub(lambda m: m.group(1) + version, read(src, "CMakeLists.txt"), 1)
    (src / "CMakeLists.txt").write_text(cmake, encoding="utf-8")

    news = news.replace(UNRELEASED, f"{UNRELEASED}\n## {version} ({day})\n", 1)
    (src / "NEWS.md").write_text(news, encoding="utf-8")

    changelog = read(src, "debian/changelog")
    _, maintainer, _ = changelog_top(src)
    entry = (f"finwater ({version}-1) unstable; urgency=medium\n\n"
             f"  * New upstream release {version}: what changed for players is in NEWS.md.\n\n"
             f" -- {maintainer}  {email.utils.format_datetime(now)}\n\n")
    (src / "debian/changelog").write_text(entry + changelog, encoding="utf-8")

    metainfo_path = src / "packaging/org.finwater.finwater.metainfo.xml"
    metainfo = metainfo_path.read_text(encoding="utf-8")
    release = f'    <release version="{version}" date="{day}">\n{xml_notes(notes)}    </release>\n'
    if "  <releases>\n" not in metainfo:
        raise Refused("the metainfo has no <releases>")
    metainfo_path.write_text(metainfo.replace("  <releases>\n", "  <releases>\n" + release, 1),
                             encoding="utf-8")


def git(src, *args, capture=False):
    result = subprocess.run(["git", "-C", str(src), *args], check=True, text=True,
                            stdout=subprocess.PIPE if capture else None)
    return result.stdout if capture else None


def release(src, version, suite):
    unreleased_notes(src, version)
    if git(src, "status", "--porcelain", capture=True).strip():
        raise Refused("the tree has changes: commit or remove them first")
    if git(src, "tag", "--list", f"v{version}", capture=True).strip():
        raise Refused(f"the tag v{version} exists already")
    bump_check = check(src)
    if bump_check:
        raise Refused("the version disagrees before the release: " + "; ".join(bump_check))
    if subprocess.run(suite, cwd=src).returncode != 0:
        raise Refused("the test suite failed: no release")
    bump(src, version, datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0))
    problems = check(src)
    if problems:
        raise Refused("after the bump: " + "; ".join(problems))
    git(src, "commit", "-q", "-m", f"Release {version}", "--", "CMakeLists.txt", "NEWS.md",
        "debian/changelog", "packaging/org.finwater.finwater.metainfo.xml")
    git(src, "tag", "-a", f"v{version}", "-m", f"Finwater {version}")
    print(f"release: {version} committed and tagged v{version}")


def main(argv):
    if len(argv) >= 2 and argv[0] == "check":
        recording = argv[3] if len(argv) == 4 and argv[2] == "--recording" else None
        problems = check(Path(argv[1]), recording)
        for problem in problems:
            print(f"FAIL: {problem}", file=sys.stderr)
        if not problems:
            print(f"release: version {project_version(Path(argv[1]))} the same in every place")
        return 1 if problems else 0
    if len(argv) == 3 and argv[0] == "bump":
        bump(Path(argv[1]), argv[2],
             datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0))
        return 0
    if len(argv) >= 5 and argv[0] == "release" and argv[3] == "--":
        release(Path(argv[1]), argv[2], argv[4:])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except Refused as refusal:
        print(f"release: {refusal}", file=sys.stderr)
        sys.exit(1)
