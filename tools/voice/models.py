"""The voice and the recognisers, fetched by their names on the model hub at a pinned revision, into the hub client's
own cache.

Asked for a file of a revision given by its commit, the client reads a file already in its cache without asking the
hub at all, so a second run needs no network; with HF_HUB_OFFLINE=1 it reads only the cache. A download that was
interrupted is resumed where it stopped: the client itself would start it again from nothing.
"""

import hashlib
import re
import sys
from pathlib import Path

from httpx2 import TransportError
from huggingface_hub import constants, get_hf_file_metadata, hf_hub_download, hf_hub_url, try_to_load_from_cache
from huggingface_hub.errors import EntryNotFoundError, HfHubHTTPError, LocalEntryNotFoundError
from huggingface_hub.file_download import http_get, repo_folder_name
from huggingface_hub.utils import build_hf_headers

VOICES = "rhasspy/piper-voices"
# The commits recorded with: a newer one may bring a changed voice, so it is taken only by changing these.
REVISIONS = {VOICES: "787e2bde51f316fdd6727dbe37b765f37c766413",
             "openai/whisper-base": "e37978b90ca9030d5170a5c07aadb050351a65bb",
             "openai/whisper-small": "973afd24965f72e36ca33b3055d56a652f456b4d"}
# A recogniser's weights, settings and vocabulary, without the copies of its weights for other frameworks.
RECOGNISER_FILES = ["config.json", "generation_config.json", "preprocessor_config.json", "model.safetensors",
                    "tokenizer.json", "tokenizer_config.json", "vocab.json", "merges.txt", "normalizer.json",
                    "added_tokens.json", "special_tokens_map.json"]


def voice_file(model, suffix):
    """A file of the voice `model` (en_US-ljspeech-medium, say): its ".onnx" network or its ".onnx.json" settings."""
    return fetched(VOICES, f"{voice_folder(model)}/{model}{suffix}")


def voice_card(model):
    return fetched(VOICES, f"{voice_folder(model)}/MODEL_CARD")


def voice_folder(model):
    language, name, quality = model.split("-")
    return f"{language.split('_')[0]}/{language}/{name}/{quality}"


def recogniser(name):
    """The folder of a recogniser, for its `from_pretrained`. One that is not pinned here is taken as it is now."""
    return [fetched(name, file) for file in RECOGNISER_FILES][0].parent


def fetched(repo, file):
    """The file in the cache, fetched if need be; or, if it cannot be had, the reason in a sentence."""
    revision = REVISIONS.get(repo, "main")
    try:
        cached = try_to_load_from_cache(repo, file, revision=revision)
        if isinstance(cached, str):
            return Path(cached)
        if not constants.HF_HUB_OFFLINE:
            resume(repo, file, revision)
        return Path(hf_hub_download(repo, file, revision=revision))
    except (HfHubHTTPError, EntryNotFoundError, LocalEntryNotFoundError) as error:
        # Where the hub answered with an error, the client says only that the file is not in its cache either.
        answer = next((cause.response for cause in (error, error.__cause__)
                       if getattr(cause, "response", None) is not None), None)
        if answer is not None:
            sys.exit(f"The model hub does not give {file} of {repo}: {answer.status_code} {answer.reason_phrase}.")
        sys.exit(f"{file} of {repo} is not in the model hub's cache, and the hub cannot be reached (or "
                 f"HF_HUB_OFFLINE is set).")
    except TransportError as error:
        # Asked for a file's details, the hub's client lets its HTTP client's own errors through: a connection
        # refused, or one that timed out.
        sys.exit(f"{file} of {repo} is not in the model hub's cache, and the hub at {constants.ENDPOINT} cannot be "
                 f"reached: {error or type(error).__name__}.")


def resume(repo, file, revision):
    """Downloads the file's contents into the client's cache, where the client takes them up as a file it already has,
    continuing a part that an interrupted run left."""
    found = get_hf_file_metadata(hf_hub_url(repo, file, revision=revision))
    blobs = Path(constants.HF_HUB_CACHE) / repo_folder_name(repo_id=repo, repo_type="model") / "blobs"
    blob, part = blobs / found.etag, blobs / f"{found.etag}.part"
    if blob.exists():
        return
    blobs.mkdir(parents=True, exist_ok=True)
    if part.exists() and found.size is not None and part.stat().st_size > found.size:
        part.unlink()
    with part.open("ab") as out:
        http_get(found.location, out, resume_size=out.tell(), headers=build_hf_headers(), expected_size=found.size,
                 displayed_filename=file)
    if not is_whole(part, found):
        part.unlink()
        sys.exit(f"{file} of {repo} came damaged: run again to fetch it anew.")
    part.replace(blob)


def is_whole(path, found):
    """Of its size, and, for a large file, whose tag is its SHA-256, of that digest too."""
    if found.size is not None and path.stat().st_size != found.size:
        return False
    if not re.fullmatch(r"[0-9a-f]{64}", found.etag):
        return True
    digest = hashlib.sha256()
    with path.open("rb") as contents:
        while chunk := contents.read(1 << 20):
            digest.update(chunk)
    return digest.hexdigest() == found.etag
