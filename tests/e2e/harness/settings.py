# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the suite finds the tool, its resources and the place for the
evidence of a failed scenario; run_suite.py sets them for the tests."""

import os
from dataclasses import dataclass
from pathlib import Path

SCENARIO_DIRECTORY = Path(__file__).resolve().parent.parent / "scenarios"


@dataclass(frozen=True)
class Settings:
    tool: Path
    resources: Path
    artifacts: Path
    display: str


def publish(settings: Settings) -> None:
    """Hands the settings to the test modules through the environment."""
    os.environ["OMBREL_E2E_TOOL"] = str(settings.tool)
    os.environ["OMBREL_E2E_RESOURCES"] = str(settings.resources)
    os.environ["OMBREL_E2E_ARTIFACTS"] = str(settings.artifacts)
    os.environ["DISPLAY"] = settings.display


def current() -> Settings:
    return Settings(
        tool=Path(os.environ["OMBREL_E2E_TOOL"]),
        resources=Path(os.environ["OMBREL_E2E_RESOURCES"]),
        artifacts=Path(os.environ["OMBREL_E2E_ARTIFACTS"]),
        display=os.environ["DISPLAY"],
    )
